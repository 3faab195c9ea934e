/*
 * Tests PluginManager, which adds a filter plugin library chosen in a file dialog after a question
 * showing its metadata and SHA-256 digest. It can move and remove rows and rewrite the 过滤插件
 * section. Libraries inside the program folder are saved by relative path, and values join
 * version, developer and path with "&_&".
 */
#include "app/plugin_manager.h"

#include <gtest/gtest.h>

#include "base/sha256.h"
#include "support/fake_dialogs.h"
#include "support/temp_dir.h"

namespace cf::app {
namespace {

class PluginManagerTest : public ::testing::Test {
protected:
    // Copies the example plugin into Com/Flt, the folder the add dialog opens on.
    PluginManagerTest() {
        std::filesystem::create_directories(dir_ / "Com/Flt");
        std::filesystem::copy_file(CF_EXAMPLE_PLUGIN, library_);
    }
    std::vector<std::string> names(const PluginManager& m) const {
        std::vector<std::string> out;
        for (const auto& row : m.rows()) out.push_back(row.entry.name);
        return out;
    }

    cf::test::TempDir dir_;
    std::filesystem::path library_ = dir_ / "Com/Flt/example_plugin.so";
    base::TExtIniFile config_{dir_ / "sschmx.ini"};
    cf::test::FakeDialogs dialogs_;
};

TEST_F(PluginManagerTest, AddShowsTheLibraryWithItsDigestAndSavesItRelative) {
    PluginManager manager(dialogs_, config_, dir_.path());
    // The dialog picks the library, and the confirmation is answered yes.
    dialogs_.files.push_back(FileDialogAnswer{library_, 0});
    dialogs_.answers.push_back(true);
    ASSERT_TRUE(manager.add());
    EXPECT_EQ(dialogs_.fileRequests.at(0).folder, dir_ / "Com/Flt");
    const std::string digest = *base::fileSha256Hex(library_);
    ASSERT_EQ(dialogs_.shown.size(), 1u);
    EXPECT_EQ(dialogs_.shown[0].text, "插件名称：示例插件\r\n版本号：1.0\r\n开发商：codefilter\r\n文件名：" +
                                          library_.string() + "\r\nSHA-256：" + digest +
                                          "\r\n\r\n确定要添加该过滤插件吗？");
    EXPECT_EQ(manager.rows().at(0).sha256, digest);
    EXPECT_EQ(manager.selectedFile(), library_.string());
    ASSERT_TRUE(manager.save());
    EXPECT_EQ(config_.readString("过滤插件", "示例插件", ""), "1.0&_&codefilter&_&Com/Flt/example_plugin.so");
    // A new manager reading the saved section computes the same digest for registered rows.
    EXPECT_EQ(PluginManager(dialogs_, config_, dir_.path()).rows().at(0).sha256, digest);  // registered rows too
}

TEST_F(PluginManagerTest, RefusedOrBrokenLibrariesAddNothing) {
    cf::test::writeBytes(dir_ / "Com/Flt/text.so", "text");
    struct Case {
        std::filesystem::path file;
        std::string message;
    };
    // Each case shows exactly one dialog. A non-library file cannot be loaded, and a library
    // without the entry function cannot be located. The valid library stops at the question,
    // because no yes is queued.
    for (const Case& c : {Case{dir_ / "Com/Flt/text.so", "过滤插件没有成功装入!\r\n" + (dir_ / "Com/Flt/text.so").string()},
                          Case{CF_NO_EXECUTE_PLUGIN, std::string("定位应用入口函数失败!\r\n") + CF_NO_EXECUTE_PLUGIN},
                          Case{library_, "question"}}) {
        dialogs_.shown.clear();
        PluginManager manager(dialogs_, config_, dir_.path());
        EXPECT_FALSE(manager.addFile(c.file));
        EXPECT_TRUE(manager.rows().empty());
        ASSERT_EQ(dialogs_.shown.size(), 1u);
        EXPECT_EQ(c.message == "question" ? dialogs_.shown[0].kind : dialogs_.shown[0].text, c.message);
    }
}

TEST_F(PluginManagerTest, OrdersAndRemovesRowsThenRewritesTheSection) {
    // A backslash path is read as relative to the folder with slashes, while the absolute path
    // stays as written.
    ASSERT_TRUE(config_.writeString("过滤插件", "甲", "1&_&a&_&Com\\Flt\\a.so"));
    ASSERT_TRUE(config_.writeString("过滤插件", "乙", "2&_&b&_&/lib/b.so"));
    ASSERT_TRUE(config_.writeString("过滤插件", "丙", "3&_&c&_&c.so"));
    PluginManager manager(dialogs_, config_, dir_.path());
    // The first row starts selected.
    EXPECT_EQ(manager.selectedFile(), (dir_ / "Com/Flt/a.so").string());
    // Moving the top row up changes nothing.
    manager.moveUp();
    EXPECT_EQ(names(manager), (std::vector<std::string>{"甲", "乙", "丙"}));
    // On the last row, moving down does nothing, and moving up swaps it with 乙 and carries the
    // selection to index 1.
    manager.select(2);
    manager.moveDown();
    manager.moveUp();
    EXPECT_EQ(names(manager), (std::vector<std::string>{"甲", "丙", "乙"}));
    EXPECT_EQ(manager.selected(), 1u);
    // Removing the selected row drops 丙.
    manager.removeSelected();
    EXPECT_EQ(names(manager), (std::vector<std::string>{"甲", "乙"}));
    ASSERT_TRUE(manager.save());
    EXPECT_EQ(filters::readPluginRegistry(config_),
              (std::vector<filters::PluginEntry>{{"甲", "1", "a", "Com/Flt/a.so"}, {"乙", "2", "b", "/lib/b.so"}}));
}

}  // namespace
}  // namespace cf::app
