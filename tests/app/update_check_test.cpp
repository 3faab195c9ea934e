/*
 * Checks the update check. updateAnswer turns the server's answer and the kind of check into what
 * the UI shows. evenDayCheckDue decides whether the automatic check runs, and serviceUrl joins the
 * server base and a path. UpdateCheck runs the request over the test server within the configured
 * timeout.
 */
#include "app/update_check.h"

#include <gtest/gtest.h>

#include <optional>

#include "app/online_service.h"
#include "online_service_fixture.h"

namespace cf::app {
namespace {

using Show = UpdateAnswer::Show;
using Kind = UpdateCheckKind;

// The server answers with semicolon-ended key=value pairs, and kNewerInfo is what they parse to.
const std::string kNewer = "version=1.1;url=http://h/setup.exe;Info=http://h/notes.txt;";
const online::UpdateInfo kNewerInfo{"1.1", "http://h/setup.exe", "http://h/notes.txt"};

TEST(UpdateAnswer, WhatEachCheckShows) {
    const std::string dialog = "目前的最新版本是 V1.1, 您是否需要立即升级？\r\n\r\n注意：软件升级前会自动关闭当前软件。";
    const std::string question = "目前的最新版本是 V1.1, 您是否愿意现在就升级？";
    // An empty answer is a failed request: manual and start-up checks say so, while the even-day
    // check stays silent. An answer that offers no newer version speaks only on a manual check. A
    // newer version shows the dialog, or a plain question on the even-day check, and carries the
    // parsed info.
    const struct {
        Kind kind;
        std::string answer;
        UpdateAnswer shown;
    } cases[] = {
        {Kind::Manual, "", {Show::Information, "现在无法进行更新，请稍后再试！", {}}},
        {Kind::AtStart, "", {Show::Information, "现在无法进行更新，请稍后再试！", {}}},
        {Kind::EvenDay, "", {}},
        {Kind::Manual, "version=1.05;", {Show::Information, "您已经是最新的版本，不用升级。", {}}},
        {Kind::AtStart, "version=1.05;", {}},
        {Kind::AtStart, "version=1.0.10;", {}},
        {Kind::AtStart, "<html>Not Found</html>", {}},
        {Kind::EvenDay, "version=1.05;", {}},
        {Kind::Manual, kNewer, {Show::Dialog, dialog, kNewerInfo}},
        {Kind::AtStart, kNewer, {Show::Dialog, dialog, kNewerInfo}},
        {Kind::EvenDay, kNewer, {Show::Question, question, kNewerInfo}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(updateAnswer(c.kind, c.answer), c.shown) << static_cast<int>(c.kind) << " " << c.answer;
    // The dialog heading is the program title followed by the notes heading.
    EXPECT_EQ(updateDialogHeading("时时彩衡码星(后三位)"), "时时彩衡码星(后三位)更新说明");
}

TEST(UpdateAnswer, EvenDayCheckOnEvenDaysWhenTicked) {
    base::TExtIniFile config("unused.ini", base::TExtIniFile::Start::Empty);
    // An empty configuration counts as ticked, so the 14th is due and the 15th is not.
    EXPECT_TRUE(evenDayCheckDue(config, {2026, 12, 14, 9, 0, 0}));
    EXPECT_FALSE(evenDayCheckDue(config, {2026, 12, 15, 9, 0, 0}));
    config.setBool("frmConfig", "chkAutoUpdateInfo", false);
    EXPECT_FALSE(evenDayCheckDue(config, {2026, 12, 14, 9, 0, 0}));
}

class UpdateCheckTest : public test::OnlineServiceTest {
protected:
    UpdateCheck check_{client_, ui_};

    // The callback must run once the check is driven to its end; otherwise the expectation fails
    // and a default UpdateAnswer is returned.
    UpdateAnswer run(Kind kind) {
        std::optional<UpdateAnswer> answer;
        EXPECT_TRUE(check_.start(config_, kind, [&](UpdateAnswer a) { answer = std::move(a); }));
        runToEnd(check_);
        EXPECT_TRUE(answer.has_value());
        return answer.value_or(UpdateAnswer{});
    }
};

TEST_F(UpdateCheckTest, TheServersAnswerOrItsAbsenceReachesTheUi) {
    server_.serve("/down/sschmx/SoftUpdate.asp", kNewer);
    EXPECT_EQ(run(Kind::AtStart).info, kNewerInfo);
    // A one-second timeout against a 60-second reply makes the request fail, and each kind answers
    // as if no reply came. Both runs must finish well within 30 seconds.
    config_.setInteger("SYSTEM", "OnlineTimeout", 1);
    server_.serveSlowly("/down/sschmx/SoftUpdate.asp", kNewer, std::chrono::seconds(60));
    const auto start = std::chrono::steady_clock::now();
    EXPECT_EQ(run(Kind::Manual).message, "现在无法进行更新，请稍后再试！");
    EXPECT_EQ(run(Kind::EvenDay).show, Show::Nothing);
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(30));
}

TEST(ServiceUrl, TheServerBaseWithOrWithoutItsSlash) {
    test::TempDir dir;
    base::TExtIniFile config(dir / "sschmx.ini");
    // Without a ServerBase, the URL is empty.
    EXPECT_EQ(serviceUrl(config, kUpdatePath), "");
    for (const char* base : {"http://host/cf", "http://host/cf/"}) {
        config.setString("SYSTEM", "ServerBase", base);
        // A trailing slash on the base is not doubled.
        EXPECT_EQ(serviceUrl(config, kUpdatePath), "http://host/cf/down/sschmx/SoftUpdate.asp") << base;
    }
}

TEST_F(UpdateCheckTest, SilentWithoutAServer) {
    // A base of a single blank counts as no server: start refuses, the callback never runs and
    // nothing is left running.
    config_.setString("SYSTEM", "ServerBase", " ");
    EXPECT_FALSE(check_.start(config_, Kind::Manual, [](UpdateAnswer) { FAIL() << "no server: silent"; }));
    EXPECT_FALSE(check_.running());
}

}  // namespace
}  // namespace cf::app
