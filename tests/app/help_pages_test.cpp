/*
 * Tests where help pages are looked for, the message when one is missing, the download of a
 * missing page, and the shipped pages themselves. Lookup tries the program folder's help folder
 * and then the one beside the executable; page numbers below 100 mean page 101. Shipped pages are
 * read from the source tree's share/help and checked to be UTF-8 with their titles and links.
 */
#include "app/help_pages.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "app/online_config.h"
#include "support/fake_dialogs.h"
#include "support/temp_dir.h"

namespace cf::app {
namespace {

std::string shippedPage(int page) {
    return test::readBytes(std::filesystem::path(CF_SOURCE_DIR) / "share" / "help" / (std::to_string(page) + ".htm"));
}

// The length of the sequence a lead byte starts; 0 for a byte none starts with.
size_t sequenceLength(unsigned char lead) {
    // C0 and C1 would only start overlong two-byte forms, and F5 and up would encode past
    // U+10FFFF, so both give 0, as do bare continuation bytes 80 to BF.
    if (lead < 0x80) return 1;
    if (lead < 0xC2) return 0;
    if (lead < 0xE0) return 2;
    if (lead < 0xF0) return 3;
    return lead < 0xF5 ? 4 : 0;
}

bool isUtf8(std::string_view text) {
    for (size_t i = 0; i < text.size();) {
        const size_t length = sequenceLength(static_cast<unsigned char>(text[i]));
        // A lead that starts nothing, or a sequence running past the end, fails.
        if (length == 0 || i + length > text.size()) return false;
        for (size_t k = 1; k < length; ++k)
            if ((static_cast<unsigned char>(text[i + k]) & 0xC0) != 0x80) return false;
        i += length;
    }
    return true;
}

struct HelpPagesTest : ::testing::Test {
    test::TempDir dir;
    // Two separate folders, so the lookup order between them can be seen.
    HelpFolders folders{dir / "home", dir / "bin"};

    void addPage(const std::filesystem::path& base, const std::string& name) {
        std::filesystem::create_directories(base / "help");
        test::writeBytes(base / "help" / name, "<html></html>");
    }
};

TEST_F(HelpPagesTest, LooksInTheProgramFolderFirstThenBesideTheExecutable) {
    addPage(folders.programFolder, "101.htm");
    addPage(folders.executableFolder, "101.htm");
    addPage(folders.executableFolder, "205.htm");
    struct Row {
        int page;
        std::optional<std::filesystem::path> found;
    };
    // Page 101 exists in both folders, so the program folder's copy wins; 205 exists only beside
    // the executable, and 300 exists nowhere.
    const Row rows[] = {
        {101, folders.programFolder / "help" / "101.htm"},
        {7, folders.programFolder / "help" / "101.htm"},  // below 100: the first page
        {205, folders.executableFolder / "help" / "205.htm"},
        {300, std::nullopt},
    };
    for (const Row& r : rows) EXPECT_EQ(findHelpPage(folders, r.page), r.found) << r.page;
}

TEST_F(HelpPagesTest, AMissingPageNamesTheFileAndTheFoldersSearched) {
    // Page 3 is below 100, so the message names 101.htm.
    EXPECT_EQ(missingHelpPageMessage(folders, 3),
              "找不到帮助页面“101.htm”。已查找的目录：\n" + (folders.programFolder / "help").string() + "\n" +
                  (folders.executableFolder / "help").string());
    // The executable folder is the program folder plus ".", and the message lists one folder only,
    // so the two count as the same place.
    const HelpFolders portable{dir / "app", dir / "app" / "."};
    EXPECT_EQ(missingHelpPageMessage(portable, 120),
              "找不到帮助页面“120.htm”。已查找的目录：\n" + (portable.programFolder / "help").string());
}

TEST(ShippedHelp, PageOneHundredOneIsUtf8AndDescribesTheThreeStepsAndTheFiles) {
    const std::string page = shippedPage(101);
    ASSERT_FALSE(page.empty());
    EXPECT_TRUE(isUtf8(page));
    EXPECT_NE(page.find("charset=utf-8"), std::string::npos);
    for (const char* text : {"① 选号投注", "② 设置过滤条件并过滤", "③ 投注结果", "文件命令", "保存投注方案"}) {
        EXPECT_NE(page.find(text), std::string::npos) << text;
    }
}

// The help button of each filter dialog opens the page of its number; 440
// tells what the dialogs share and every kind's page points to it.
TEST(ShippedHelp, EveryFilterDialogPageIsUtf8WithItsTitleAndLinksToTheCommonAndMainPages) {
    struct Row {
        int page;
        const char* title;
    };
    const Row rows[] = {
        {440, "过滤条件编辑窗口"}, {443, "单值排除"}, {442, "常用指标"}, {446, "个数过滤"}, {470, "振幅过滤"},
        {477, "余数过滤"},         {476, "比例过滤"}, {458, "奇偶过滤"}, {471, "大小过滤"}, {472, "012路过滤"},
        {473, "相对大小"},         {447, "特征过滤"}, {444, "数据类型"}, {450, "历史开奖"}, {448, "历史个数"},
        {474, "号码遗传"},         {475, "遗漏总值"}, {460, "邻期组合"}, {452, "3D变换"},   {449, "号码生克"},
        {455, "二码过滤"},         {456, "差值组合"}, {469, "合值组合"}, {445, "加胆过滤"}, {453, "匹配过滤"},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.page);
        const std::string page = shippedPage(r.page);
        ASSERT_FALSE(page.empty());
        EXPECT_TRUE(isUtf8(page));
        EXPECT_NE(page.find("charset=utf-8"), std::string::npos);
        EXPECT_NE(page.find(std::string("<title>使用帮助：") + r.title + "</title>"), std::string::npos);
        EXPECT_NE(page.find("href=\"101.htm\""), std::string::npos);
        if (r.page != 440) {
            EXPECT_NE(page.find("href=\"440.htm\""), std::string::npos);
        }
    }
}

// The main page offered for download: asked first; nothing fetched without a
// server; the page lands in the program folder's help folder.
TEST(HelpDownload, AsksThenFetchesTheMissingPageIntoTheHelpFolder) {
    const MissingFile page = missingHelpPage("/prog", 101);
    EXPECT_EQ(page.target, std::filesystem::path("/prog/help/101.htm"));
    struct Case {
        bool answer;
        std::string server;
        bool arrives;
        bool result;
        std::vector<std::string> fetched;
        std::string warning;
    };
    // No to the question fetches nothing; an empty server gives the no-server warning; a server
    // without a trailing slash gets one before Down/sschmx/help; a failed download returns false
    // with no further message.
    const std::vector<Case> cases{
        {false, "http://s/", true, false, {}, ""},
        {true, "", true, false, {}, noServerMessage("下载帮助文档")},
        {true, "http://s", false, false, {"http://s/Down/sschmx/help/101.htm"}, ""},
        {true, "http://s/", true, true, {"http://s/Down/sschmx/help/101.htm"}, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.server + (c.answer ? " yes" : " no"));
        test::FakeDialogs dialogs;
        dialogs.answers = {c.answer};
        std::vector<std::string> fetched;
        // Records each address asked for, checks the destination file, and returns whether the
        // case's download arrives.
        const auto download = [&](const std::string& url, const std::filesystem::path& file) {
            EXPECT_EQ(file, page.target);
            fetched.push_back(url);
            return c.arrives;
        };
        EXPECT_EQ(downloadOnDemand(dialogs, c.server, page, download), c.result);
        EXPECT_EQ(fetched, c.fetched);
        ASSERT_FALSE(dialogs.shown.empty());
        EXPECT_EQ(dialogs.shown[0].text, "帮助文档还未安装，是否从服务器下载该文件？");
        // Without a warning nothing is shown after the question, even on success.
        EXPECT_EQ(dialogs.shown.back().text, c.warning.empty() ? dialogs.shown[0].text : c.warning);
    }
}

}  // namespace
}  // namespace cf::app
