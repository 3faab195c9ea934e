/*
 * Registers plugin libraries through the plugins command in a fresh program folder. A built
 * example plugin copied under Com/Flt is added and printed as one tab-separated row ending in its
 * path relative to the folder, with its SHA-256 on standard error, and list prints the same row. A
 * text file, and a library whose entry function cannot be located, are refused with status 1 and
 * leave the list empty.
 */
#include <gtest/gtest.h>

#include "base/sha256.h"
#include "support/cli_home.h"

namespace cf::test {
namespace {

class PluginsCliTest : public CliHomeTest {};

TEST_F(PluginsCliTest, AddRegistersTheLibraryAndListShowsItInOrder) {
    std::filesystem::create_directories(home_ / "Com/Flt");
    const auto library = home_ / "Com/Flt/example_plugin.so";
    std::filesystem::copy_file(CF_EXAMPLE_PLUGIN, library);
    auto added = run({"plugins", "add", library.string()});
    ASSERT_EQ(added.status, 0) << added.err;
    EXPECT_EQ(added.out, "示例插件\t1.0\tcodefilter\tCom/Flt/example_plugin.so\n");
    EXPECT_NE(added.err.find("SHA-256：" + *base::fileSha256Hex(library)), std::string::npos) << added.err;
    auto listed = run({"plugins", "list"});
    EXPECT_EQ(listed.status, 0);
    EXPECT_EQ(listed.out, added.out);
}

TEST_F(PluginsCliTest, AddRefusesWhatIsNoPlugin) {
    writeBytes(home_ / "text.so", "text");
    struct Case {
        std::string file;
        std::string message;
    };
    for (const Case& c : {Case{(home_ / "text.so").string(), "过滤插件没有成功装入!"},
                          Case{CF_NO_EXECUTE_PLUGIN, "定位应用入口函数失败!"}}) {
        auto added = run({"plugins", "add", c.file});
        EXPECT_EQ(added.status, 1);
        EXPECT_NE(added.err.find(c.message), std::string::npos) << added.err;
    }
    EXPECT_EQ(run({"plugins", "list"}).out, "");
}

}  // namespace
}  // namespace cf::test
