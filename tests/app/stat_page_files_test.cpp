// The statistics pages as files: the draws loaded from the database, the
// default range, the installed templates, the page written to
// Soft/~temp.htm and all pages written into a folder.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/stat_page_files.h"
#include "app/stat_templates.h"
#include "base/gbk.h"
#include "data/dm_3d.h"
#include "support/fake_dialogs.h"
#include "support/temp_dir.h"

namespace cf::test {
namespace {

// Issues run 2401100, 2401101 and onward in order, each drawn as "123".
std::vector<analysis::LotInfo> draws(int count) {
    std::vector<analysis::LotInfo> out;
    for (int i = 0; i < count; ++i) out.push_back({"2401" + std::to_string(100 + i), "", "123", ""});
    return out;
}

TEST(StatPageRange, StartsTheConfiguredNumberOfIssuesBeforeTheNewest) {
    struct Case {
        int draws;
        int count;
        std::string lower;
        std::string upper;
    };
    // The range reaches back `count` issues from the newest. With 40 draws ending at 2401139, a
    // count of 30 starts at 2401109. With too few draws it starts at the first, and no draws give
    // empty bounds.
    const Case cases[] = {
        {40, 30, "2401109", "2401139"},  // 31 issues: the newest and 30 before it
        {31, 30, "2401100", "2401130"},
        {10, 30, "2401100", "2401109"},  // fewer: the first issue
        {10, 0, "2401109", "2401109"},
        {0, 30, "", ""},
    };
    for (const auto& c : cases) {
        const auto all = draws(c.draws);
        const auto range = app::defaultStatRange(all, c.count);
        EXPECT_EQ(range.lower, c.lower) << c.draws << " draws, " << c.count;
        EXPECT_EQ(range.upper, c.upper) << c.draws << " draws, " << c.count;
    }
}

TEST(StatPageDraws, LoadsTheDrawnIssuesOfTheGameByStartTime) {
    TempDir home;
    data::Tdm3D db(base::ProgramFolder(home.path()), 1);
    // The draws are inserted out of order, so the result must be sorted by start time, not by
    // insertion.
    ASSERT_TRUE(db.InsertDraw(1, "24002", "2024-01-02 10:00:00", "456"));
    ASSERT_TRUE(db.InsertDraw(1, "24001", "2024-01-01 10:00:00", "123"));
    ASSERT_TRUE(db.InsertDraw(1, "24003", "2024-01-03 10:00:00", ""));  // not drawn yet
    ASSERT_TRUE(db.InsertDraw(2, "24001", "2024-01-01 09:00:00", "999"));  // another game
    // Sets the try code through SQL because InsertDraw takes none.
    ASSERT_TRUE(db.ExecCommand("UPDATE LotteryIssue SET Try = '078' WHERE LotteryID = 1 AND Issue = '24002'"));
    // Only game 1's drawn issues load: 24003 has no result, and game 2's row is skipped.
    const auto loaded = app::loadLotInfo(db);
    ASSERT_TRUE(loaded);
    ASSERT_EQ(loaded->size(), 2u);
    EXPECT_EQ((*loaded)[0].issue, "24001");
    EXPECT_EQ((*loaded)[0].tryCode, "");
    EXPECT_EQ((*loaded)[1].issue, "24002");
    EXPECT_EQ((*loaded)[1].tryCode, "078");
    EXPECT_EQ((*loaded)[1].result, "456");
    EXPECT_EQ((*loaded)[1].startTime, "2024-01-02 10:00:00");
}

class StatPageFilesTest : public ::testing::Test {
protected:
    TempDir home_;
    base::ProgramFolder folder_{home_.path()};
    // Every test starts from five draws for the game named here.
    app::StatPageFiles pages_{folder_, draws(5), "福彩3D"};

    // Templates are stored as GBK in the program's template folder, the same way installed ones
    // are.
    void writeTemplate(const std::string& name, const std::string& text) {
        std::filesystem::create_directories(folder_.path(app::kStatTemplateFolder));
        writeBytes(folder_.path(app::kStatTemplateFolder) / name, base::utf8ToGbk(text));
    }
};

TEST_F(StatPageFilesTest, InstallsTheDefaultTemplatesAsGbkAndKeepsEditedOnes) {
    // An edited StatMod.htm must survive installation unchanged.
    writeTemplate("StatMod.htm", "自编模板 #Content#");
    ASSERT_TRUE(app::installStatTemplates(folder_, std::filesystem::path(CF_SOURCE_DIR) / "share/mod"));
    for (const auto& item : analysis::statPageItems()) {
        const auto installed = readBytes(folder_.path(app::kStatTemplateFolder) / item.templateFile);
        ASSERT_FALSE(installed.empty()) << item.templateFile;
        const auto text = base::gbkToUtf8(installed);
        if (item.templateFile == "StatMod.htm") {
            EXPECT_EQ(text, "自编模板 #Content#");
            continue;
        }
        // Each installed default template declares gb2312 and carries both placeholders that the
        // pages fill.
        EXPECT_NE(text.find("charset=gb2312"), std::string::npos) << item.templateFile;
        EXPECT_EQ(text.find("charset=utf-8"), std::string::npos) << item.templateFile;
        EXPECT_NE(text.find("#Caption#"), std::string::npos) << item.templateFile;
        EXPECT_NE(text.find("#Content#"), std::string::npos) << item.templateFile;
    }
    const auto trend = base::gbkToUtf8(readBytes(folder_.path(app::kStatTemplateFolder) / "CommStatMod.htm"));
    EXPECT_NE(trend.find("<b>和值</b>"), std::string::npos);
    // In the trend template, the repeat column comes before the sum-digit column.
    EXPECT_LT(trend.find("<b>重号</b>"), trend.find("<b>合值</b>"));
    // The digit pictures of every colour folder, beside the pages.
    for (const char* colour : {"Red", "Red_Blank", "black", "Green", "Brown"})
        EXPECT_TRUE(std::filesystem::exists(folder_.path("Soft/Stat_Pic") / colour / "9.jpg")) << colour;
    // Nothing to install is no failure.
    EXPECT_TRUE(app::installStatTemplates(folder_, home_ / "none"));
}

TEST_F(StatPageFilesTest, BuildPageWritesTheFilledTemplateAsGbk) {
    writeTemplate("StatMod.htm", "<html>统计：#Caption#|#Content#|#Caption#</html>");
    // Kind 31 fills StatMod.htm, as HMX31.htm shows below. Every #Caption# is replaced, not just
    // the first.
    const auto built = pages_.BuildPage(31);
    ASSERT_TRUE(built.status) << built.status.message();
    EXPECT_EQ(built.file, folder_.path("Soft/~temp.htm"));
    // The file on disk is exactly the GBK form of the returned html.
    EXPECT_EQ(readBytes(built.file), base::utf8ToGbk(built.html));
    EXPECT_EQ(built.html.rfind("<html>统计：", 0), 0u);
    EXPECT_EQ(built.html.find("#Caption#"), std::string::npos);
    EXPECT_EQ(built.html.find("#Content#"), std::string::npos);

    // Without its template the page is written empty.
    const auto bare = pages_.BuildPage(11);
    ASSERT_TRUE(bare.status);
    EXPECT_EQ(readBytes(bare.file), "");

    // Kinds 19 and 0 name no page, so both fail.
    EXPECT_FALSE(pages_.BuildPage(19).status);
    EXPECT_FALSE(pages_.pageText(0));
}

TEST_F(StatPageFilesTest, GeneratePagesWritesEveryKindIntoAFolderItMakes) {
    writeTemplate("StatMod.htm", "页面");
    // A single picture in the Red folder shows that the picture folder is copied beside the pages.
    std::filesystem::create_directories(folder_.path("Soft/Stat_Pic/Red"));
    writeBytes(folder_.path("Soft/Stat_Pic/Red/1.jpg"), "picture");
    const auto target = home_ / "out/www";
    // The target's parent folder does not exist yet, so GeneratePages must create both levels.
    const auto generated = pages_.GeneratePages(target);
    ASSERT_TRUE(generated.folderStatus);
    EXPECT_EQ(generated.count, 16);
    std::vector<int> kinds;
    for (const auto& page : generated.pages) {
        kinds.push_back(page.kind);
        // Each page is named HMX followed by its kind number.
        EXPECT_EQ(page.file, target / ("HMX" + std::to_string(page.kind) + ".htm"));
        EXPECT_TRUE(std::filesystem::exists(page.file)) << page.file;
    }
    // The sixteen kinds come in ascending order: 11 to 18, 21 to 25 and 31 to 33.
    EXPECT_EQ(kinds, (std::vector<int>{11, 12, 13, 14, 15, 16, 17, 18, 21, 22, 23, 24, 25, 31, 32, 33}));
    EXPECT_EQ(readBytes(target / "HMX31.htm"), base::utf8ToGbk("页面"));
    EXPECT_EQ(readBytes(target / "Stat_Pic/Red/1.jpg"), "picture");

    FakeDialogs dialogs;
    app::reportGeneratedPages(generated, dialogs);
    ASSERT_EQ(dialogs.shown.size(), 1u);
    EXPECT_EQ(dialogs.shown[0].kind, "information");
    // The success report gives the page count and the target folder, separated by CRLF line
    // breaks.
    EXPECT_EQ(dialogs.shown[0].text, "恭喜，开奖数据统计网页生成成功！\r\n\r\n网页数量：16\r\n保存路径：" + target.string());
}

TEST_F(StatPageFilesTest, GeneratePagesReportsWhatCouldNotBeWritten) {
    // A file named blocked makes creating the folder beneath it fail.
    writeBytes(home_ / "blocked", "a file where the folder should be");
    FakeDialogs dialogs;
    const auto blocked = pages_.GeneratePages(home_ / "blocked/www");
    EXPECT_FALSE(blocked.folderStatus);
    // When the folder cannot be made, no page is written and only a warning is shown.
    EXPECT_EQ(blocked.count, 0);
    app::reportGeneratedPages(blocked, dialogs);
    ASSERT_EQ(dialogs.shown.size(), 1u);
    EXPECT_EQ(dialogs.shown[0].kind, "warning");

    // One page in the way: the others are written and counted, the one named.
    const auto target = home_ / "www";
    // A folder named HMX14.htm stops that one page from being written.
    std::filesystem::create_directories(target / "HMX14.htm");
    const auto partly = pages_.GeneratePages(target);
    EXPECT_EQ(partly.count, 15);
    dialogs.shown.clear();
    app::reportGeneratedPages(partly, dialogs);
    ASSERT_EQ(dialogs.shown.size(), 2u);
    // The success message comes first, then a warning naming the page that failed.
    EXPECT_NE(dialogs.shown[0].text.find("网页数量：15"), std::string::npos);
    EXPECT_EQ(dialogs.shown[1].kind, "warning");
    EXPECT_NE(dialogs.shown[1].text.find("HMX14.htm"), std::string::npos);

    // A single page written is not announced.
    app::GeneratedPages one;
    one.count = 1;
    dialogs.shown.clear();
    app::reportGeneratedPages(one, dialogs);
    EXPECT_TRUE(dialogs.shown.empty());
}

}  // namespace
}  // namespace cf::test
