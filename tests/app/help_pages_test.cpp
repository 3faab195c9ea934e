#include "app/help_pages.h"

#include <gtest/gtest.h>

#include "support/temp_dir.h"

namespace cf::app {
namespace {

struct HelpPagesTest : ::testing::Test {
    test::TempDir dir;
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
    const Row rows[] = {
        {101, folders.programFolder / "help" / "101.htm"},
        {7, folders.programFolder / "help" / "101.htm"},  // below 100: the first page
        {205, folders.executableFolder / "help" / "205.htm"},
        {300, std::nullopt},
    };
    for (const Row& r : rows) EXPECT_EQ(findHelpPage(folders, r.page), r.found) << r.page;
}

TEST_F(HelpPagesTest, AMissingPageNamesTheFileAndTheFoldersSearched) {
    EXPECT_EQ(missingHelpPageMessage(folders, 3),
              "找不到帮助页面“101.htm”。已查找的目录：\n" + (folders.programFolder / "help").string() + "\n" +
                  (folders.executableFolder / "help").string());
    const HelpFolders portable{dir / "app", dir / "app" / "."};
    EXPECT_EQ(missingHelpPageMessage(portable, 120),
              "找不到帮助页面“120.htm”。已查找的目录：\n" + (portable.programFolder / "help").string());
}

TEST(ShippedHelp, PageOneHundredOneIsUtf8AndDescribesTheThreeStepsAndTheFiles) {
    const std::string page =
        test::readBytes(std::filesystem::path(CF_SOURCE_DIR) / "share" / "help" / "101.htm");
    ASSERT_FALSE(page.empty());
    EXPECT_NE(page.find("charset=utf-8"), std::string::npos);
    for (const char* text : {"① 选号投注", "② 设置过滤条件并过滤", "③ 投注结果", "文件命令", "保存投注方案"}) {
        EXPECT_NE(page.find(text), std::string::npos) << text;
    }
}

}  // namespace
}  // namespace cf::app
