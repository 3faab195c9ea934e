/*
 * Tests the bet commands over a workspace fixture: betting, saving, sending and loading results,
 * saving and loading settings, and the result-list operations with one-level undo. Commands reach
 * the user only through fake dialogs, so tests queue the chosen files, folders and yes/no answers
 * beforehand. Each test then checks the last message shown and the bytes of the working files. The
 * undo list and the result-list commands share the chip's result set.
 */
#include <gtest/gtest.h>

#include "app/bet_command.h"
#include "app/bet_file_commands.h"
#include "app/result_list_commands.h"
#include "base/gbk.h"
#include "core/bets/bet_file.h"
#include "support/workspace_fixture.h"

namespace cf::app {
namespace {

class BetCommandsTest : public test::WorkspaceFixture {
protected:
    bets::TUnDoList undo_{bets::WorkingFiles::in(folder_)};
    BetFileContext ctx_{dialogs_, chooser_, chip_, dir_.path(), "时时彩"};
    ResultListCommands list_{dialogs_, chip_.result(), undo_};

    void bet(const bets::Selections& s) {
        ASSERT_TRUE(runBet(chip_, {"080120-012", s, bets::PlayType::Straight, 0}, dialogs_));
    }
};

TEST_F(BetCommandsTest, BettingNeedsAnIssueAndShowsTheSummary) {
    EXPECT_FALSE(runBet(chip_, {"", {"1", "2", "3"}}, dialogs_));
    // 2 × 1 × 3 = 6 straight codes.
    EXPECT_TRUE(runBet(chip_, {"080120-012", {"12", "3", "456"}}, dialogs_));
    EXPECT_EQ(betSummary(chip_), "投注方式：单选投注\n\r共产生投注结果: 6注。");
    // An empty second position refuses the bet with a prompt naming that position.
    EXPECT_FALSE(runBet(chip_, {"080120-012", {"12", "", "456"}}, dialogs_));
    EXPECT_EQ(dialogs_.shown, (std::vector<Shown>{{"information", "请选择当前投注的期号。"},
                                                  {"information", "请选择投第二位投注号码。"}}));
    // The issue is kept with its dash removed.
    EXPECT_EQ(chip_.issue, "080120012");
}

TEST_F(BetCommandsTest, SavedResultFormDependsOnTheName) {
    bet({"1", "2", "3"});
    struct Case {
        const char* name;
        const char* start;  // the file's first bytes
        bool trailer;
    };
    // "a.Txt" saves tagged lines, the digits comma-separated after '3D|-,-,' and with no trailer.
    // "b.txt" and the bare "c" save plain codes, an empty line and <END>, and the bare name is
    // saved with '.3d' appended.
    const Case cases[] = {{"a.Txt", "3D|-,-,1,2,3\r\n", false}, {"b.txt", "123\r\n\r\n<END>", true},
                          {"c", "123\r\n\r\n<END>", true}};
    for (const auto& c : cases) {
        chooseFile(dir_ / c.name);
        saveBetResult(ctx_);
        std::string file = (dir_ / c.name).string() + (std::string(c.name) == "c" ? ".3d" : "");
        EXPECT_EQ(test::readBytes(file).rfind(c.start, 0), 0u) << c.name;
        EXPECT_EQ(dialogs_.shown.back(), (Shown{"information", "投注结果保存成功！"}));
    }
    // The proposed name is the game name in brackets, the issue, then a fixed suffix.
    EXPECT_EQ(dialogs_.fileRequests.back().proposedName, "(时时彩)080120012投注结果");
}

TEST_F(BetCommandsTest, AFailedSaveWarnsAndSendingNeedsBets) {
    bet({"1", "2", "3"});
    // A folder that does not exist makes the save fail with a warning.
    chooseFile(dir_ / "missing-folder" / "a.3dc");
    saveBetResult(ctx_);
    EXPECT_EQ(dialogs_.shown.back(), (Shown{"warning", "对不起，投注结果保存失败！"}));

    chip_.result().clear();
    sendBetResultTo(ctx_);
    EXPECT_EQ(dialogs_.shown.back(), (Shown{"information", "请先进行投注操作。"}));
    bet({"1", "2", "3"});
    dialogs_.folders.push_back(dir_.path());
    sendBetResultTo(ctx_);
    // Sending writes a .txt named after the game and issue into the chosen folder, in the plain
    // form with its trailer and one more empty line.
    const auto sent = dir_ / "时时彩(080120012).txt";
    EXPECT_EQ(dialogs_.shown.back(), (Shown{"information", "投注结果保存成功！\r\n" + sent.string()}));
    EXPECT_EQ(test::readBytes(sent).rfind("123\r\n\r\n<END>\r\n\r\n", 0), 0u);
}

TEST_F(BetCommandsTest, LoadingAResultMirrorsItInBothWorkingFiles) {
    test::writeBytes(dir_ / "r.3dc", "\r\n123\r\n");
    chooseFile(dir_ / "r.3dc");
    EXPECT_TRUE(loadBetResult(ctx_));
    EXPECT_EQ(dialogs_.shown.back(), (Shown{"information", "文件导入成功。"}));
    // The file's first line is empty, and an empty line ends reading, so nothing loads and the
    // incoming file is written empty.
    EXPECT_TRUE(chip_.result().empty());
    EXPECT_EQ(test::readBytes(chip_.result().files().incoming), "");
    chooseFile(dir_ / "none.3dc");
    EXPECT_FALSE(loadBetResult(ctx_));
    EXPECT_EQ(dialogs_.shown.back(), (Shown{"information", "选择的文件不存在。"}));
}

// Tagged lines stay as they are, compound bets give their codes; the
// trailer and whatever follows an empty line or the end-of-file character
// are not read.
TEST_F(BetCommandsTest, LoadingTakesCodesTaggedLinesAndCompoundBetsAndSkipsOtherLines) {
    struct Case {
        std::string bytes;
        bets::CodeList codes;
        std::string message;
    };
    // "1,2,34" is a compound bet giving 123 and 124, and 0x1A ends reading. Unrecognised lines
    // such as "abc" and "12" are skipped and counted, and the first is quoted with its line
    // number, cut to 30 characters plus an ellipsis.
    const Case cases[] = {
        {"123\r\n3D|-,-,4,5,6\r\n1,2,34\r\n\r\n<END>\r\n", {"123", "3D|-,-,4,5,6", "123", "124"}, "文件导入成功。"},
        {"\r\n123\r\n", {}, "文件导入成功。"},
        {"123\r\n\x1A\r\nabc\r\n", {"123"}, "文件导入成功。"},
        {"123\r\nabc\r\n456\r\n12\r\n", {"123", "456"}, "文件导入成功。\r\n已跳过 2 行无法识别，第一处在第 2 行：“abc”"},
        {"1234567890123456789012345678901234567890\r\n999\r\n", {"999"},
         "文件导入成功。\r\n已跳过 1 行无法识别，第一处在第 1 行：“123456789012345678901234567890…”"},
    };
    for (const auto& c : cases) {
        test::writeBytes(dir_ / "r.3d", c.bytes);
        chooseFile(dir_ / "r.3d");
        EXPECT_TRUE(loadBetResult(ctx_)) << c.bytes;
        EXPECT_EQ(dialogs_.shown.back(), (Shown{"information", c.message}));
        EXPECT_EQ(chip_.result().codes(), c.codes);
    }
    // The current working file holds the codes of the last load only.
    EXPECT_EQ(test::readBytes(chip_.result().files().current), "999\r\n");
}

// A file that holds no bet at all (a picture, say) is no bet result: the
// set and its working files stay as they were.
TEST_F(BetCommandsTest, AFileWithoutAnyBetIsRefusedAndChangesNothing) {
    using namespace std::string_literals;
    // 1, 2, 34 gives 123 and 124. The incoming file gets known bytes so the test can see that a
    // refused load leaves it alone.
    bet({"1", "2", "34"});
    const std::string current = test::readBytes(chip_.result().files().current);
    test::writeBytes(chip_.result().files().incoming, "777\r\n");
    struct Case {
        std::string bytes;
        std::string reason;
    };
    // Every unrecognised line is counted, bytes that are no text show as '?', and a GBK line is
    // quoted decoded.
    const Case cases[] = {
        {"GIF89a\r\n\x00\x01\xff\r\n"s, "2 行无法识别，第一处在第 1 行：“GIF89a”"},
        {"\x01\x02\x03"s, "1 行无法识别，第一处在第 1 行：“???”"},
        {base::utf8ToGbk("投注期号:080120012\r\n"), "1 行无法识别，第一处在第 1 行：“投注期号:080120012”"},
    };
    for (const auto& c : cases) {
        test::writeBytes(dir_ / "g.3dc", c.bytes);
        chooseFile(dir_ / "g.3dc");
        EXPECT_FALSE(loadBetResult(ctx_));
        EXPECT_EQ(dialogs_.shown.back(), (Shown{"information", "文件导入失败。\r\n文件中没有可识别的投注号码：" + c.reason}));
        EXPECT_EQ(chip_.result().codes(), (bets::CodeList{"123", "124"}));
        EXPECT_EQ(test::readBytes(chip_.result().files().current), current);
        EXPECT_EQ(test::readBytes(chip_.result().files().incoming), "777\r\n");
    }
}

// Saving completes a bare name with ".3d"; opening must offer that type,
// after the types of the save dialog in their order.
TEST_F(BetCommandsTest, TheOpenDialogOffersEveryTypeSavingWrites) {
    // Both commands open their file dialog even for a missing file, recording the open request
    // first and the save request second.
    chooseFile(dir_ / "none.3d");
    loadBetResult(ctx_);
    chooseFile(dir_ / "none.3d");
    saveBetResult(ctx_);
    const auto& open = dialogs_.fileRequests[0].types;
    const auto& save = dialogs_.fileRequests[1].types;
    ASSERT_EQ(open.size(), save.size() + 1);
    for (size_t i = 0; i < save.size(); ++i) EXPECT_EQ(open[i].description, save[i].description);
    EXPECT_EQ(open.back().masks, std::vector<std::string>{"*.3d"});
}

TEST_F(BetCommandsTest, SendingWithoutABetIssueNamesTheFileAfterTheGame) {
    // Codes set directly carry no bet issue, so the file takes the game name alone.
    chip_.result().setCodes({"123"});
    dialogs_.folders.push_back(dir_.path());
    sendBetResultTo(ctx_);
    EXPECT_EQ(dialogs_.shown.back(), (Shown{"information", "投注结果保存成功！\r\n" + (dir_ / "时时彩.txt").string()}));
    EXPECT_TRUE(std::filesystem::exists(dir_ / "时时彩.txt"));
}

TEST_F(BetCommandsTest, SettingsSaveAndLoad) {
    bet({"0358", "1", "2"});
    // The bare name "s" is saved as "s.ssc".
    chooseFile(dir_ / "s");
    saveBetSettings(ctx_);
    EXPECT_EQ(dialogs_.shown.back(), (Shown{"information", "保存投注设置成功！"}));
    chip_.Reset();
    chooseFile(dir_ / "s.ssc");
    EXPECT_TRUE(loadBetSettings(ctx_));
    EXPECT_EQ(chip_.selections(), (bets::Selections{"0358", "1", "2"}));
    chooseFile(dir_ / "gone.ssc");
    EXPECT_FALSE(loadBetSettings(ctx_));
    EXPECT_EQ(dialogs_.shown.back(), (Shown{"information", "文件不存在。"}));
    // Bytes that hold no sections fail the load, listing the three sections it needs, and the
    // selections keep their loaded values.
    test::writeBytes(dir_ / "bad.ssc", "\xff\xfe\x01");
    chooseFile(dir_ / "bad.ssc");
    EXPECT_FALSE(loadBetSettings(ctx_));
    EXPECT_EQ(dialogs_.shown.back(),
              (Shown{"information", "投注设置调出失败，请检查文件是否正确！\r\n文件“" + (dir_ / "bad.ssc").string() +
                                        "”缺少：[投注信息]、[投注号码]、[投注类型]"}));
    EXPECT_EQ(chip_.selections(), (bets::Selections{"0358", "1", "2"}));
}

TEST_F(BetCommandsTest, ListOperationsRefuseAnEmptySet) {
    EXPECT_FALSE(list_.complement());
    EXPECT_FALSE(list_.shift(1));
    EXPECT_EQ(dialogs_.shown.back(), (Shown{"information", "对不起，请先进行投注操作！"}));
}

TEST_F(BetCommandsTest, DeletingRowsAsksAndCanBeUndone) {
    bet({"1", "2", "345"});
    // With no answer queued, the fake dialog answers No and nothing is deleted.
    EXPECT_FALSE(list_.deleteRows({0})) << "answered No";
    dialogs_.answers.push_back(true);
    // Rows 2 and 0 of 123, 124, 125 go in one step, leaving 124 and enabling undo.
    EXPECT_TRUE(list_.deleteRows({2, 0}));
    EXPECT_EQ(chip_.result().codes(), (bets::CodeList{"124"}));
    EXPECT_TRUE(undo_.enabled());
    EXPECT_TRUE(list_.undo());
    EXPECT_EQ(chip_.result().codes(), (bets::CodeList{"123", "124", "125"}));
    EXPECT_FALSE(list_.undo()) << "one level only";
}

// A bet tool rewrote the working file, or removed it.
TEST_F(BetCommandsTest, ReloadingTakesTheWorkingFileAsTheToolsLeftIt) {
    bet({"1", "2", "345"});
    const auto current = chip_.result().files().current;
    ASSERT_TRUE(bets::WriteBetList(current, {"999", "000"}));
    EXPECT_TRUE(list_.reloadWorkingFile());
    EXPECT_EQ(chip_.result().codes(), (bets::CodeList{"999", "000"}));
    // A missing working file reloads as an empty set, not as a failure.
    std::filesystem::remove(current);
    EXPECT_TRUE(list_.reloadWorkingFile());
    EXPECT_TRUE(chip_.result().empty());
}

// Equal codes show equal texts: only the selected row goes.
TEST_F(BetCommandsTest, DeletingRowsTakesTheRowsNotTheirTexts) {
    chip_.result().setCodes({"123", "456", "123", "789"});
    dialogs_.answers.push_back(true);
    EXPECT_TRUE(list_.deleteRows({2}));
    EXPECT_EQ(chip_.result().codes(), (bets::CodeList{"123", "456", "789"}));
    EXPECT_EQ(test::readBytes(chip_.result().files().current), "123\r\n456\r\n789\r\n");
}

TEST_F(BetCommandsTest, SortToggleAndConversionsRewriteTheWorkingFile) {
    bet({"12", "1", "2"});
    // The bet 12, 1, 2 gives 112 and 212, and toggling the sort puts 212 first.
    EXPECT_TRUE(list_.toggleSort());
    EXPECT_EQ(chip_.result().codes(), (bets::CodeList{"212", "112"}));
    // The conversion turns 212 into 122, keeps 112, and rewrites the file in that order.
    EXPECT_TRUE(list_.convert(Conversion::StraightToGroup3));
    EXPECT_EQ(chip_.result().codes(), (bets::CodeList{"122", "112"}));
    EXPECT_EQ(test::readBytes(chip_.result().files().current), "122\r\n112\r\n");
}

}  // namespace
}  // namespace cf::app
