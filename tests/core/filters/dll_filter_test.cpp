/*
 * Tests plug-in filters loaded from shared libraries. A plug-in is registered in the program
 * folder's configuration under kPluginSection. Its value holds three '&_&'-separated fields, the
 * last being the library path. The factory then creates a TDllFilter for that name and reports any
 * library that fails to load through the notice callback it was given. The cases cover judging,
 * settings passing through GBK, debug results, unloadable or incomplete libraries, placeholder
 * fallback, saving and loading, and the registry's path and value helpers.
 */
#include "core/filters/dll_filter.h"

#include <gtest/gtest.h>

#include "base/ext_ini_file.h"
#include "core/filters/filter_factory.h"
#include "core/filters/plugin_registry.h"
#include "support/temp_dir.h"

namespace cf::filters {
namespace {

// The example library understands D|d, K|d and R|code lines; the second library loads but has no
// execute entry point.
const std::filesystem::path kExample = CF_EXAMPLE_PLUGIN;
const std::filesystem::path kNoExecute = CF_NO_EXECUTE_PLUGIN;

// A program folder whose configuration registers plug-ins, and a factory using it.
class PluginHostTest : public ::testing::Test {
protected:
    // Plug-ins are enabled before any filter is created, and each load notice is collected so the
    // tests can compare it.
    PluginHostTest() { factory_.usePlugins(config_, [this](const std::string& m) { notices_.push_back(m); }); }

    void enrol(const std::string& name, const std::string& value) {
        ASSERT_TRUE(config_.writeString(kPluginSection, name, value));
    }
    // The factory keeps the created filter; only a reference to it, cast to the plug-in kind, is
    // returned.
    TDllFilter& create(const std::string& name) {
        auto* filter = dynamic_cast<TDllFilter*>(&factory_.CreateFilter(name));
        EXPECT_NE(filter, nullptr);
        return *filter;
    }

    // Declaration order matters: config_ and factory_ are both built from dir_, so dir_ must be
    // initialised first.
    cf::test::TempDir dir_;
    base::TExtIniFile config_{dir_ / "sschmx.ini"};
    TFilterFactory3D factory_{dir_.path()};
    std::vector<std::string> notices_;
};

TEST_F(PluginHostTest, ExamplePluginJudgesCodesWithTheRemoveAtOnceRule) {
    enrol("示例插件", "1.0&_&codefilter&_&" + kExample.string());
    TDllFilter& filter = create("示例插件");
    EXPECT_TRUE(filter.loaded());
    filter.Settings = "D|4\r\nK|0\r\nR|123";
    ASSERT_TRUE(filter.Prepare(noFilterContext()));
    struct Case {
        const char* code;
        int count;
        int check;
    };
    // With D|4, K|0 and R|123, the code 405 fails only D|4. 444 fails both D|4 and K|0, counting
    // 2, yet Check gives 1 because no own tolerance is set. 999 fails K|0. 123 matches R|123, so
    // both calls give kRemoveAtOnce.
    for (const Case& c : {Case{"105", 0, 0}, Case{"405", 1, 1}, Case{"123", kRemoveAtOnce, kRemoveAtOnce},
                          Case{"444", 2, 1}, Case{"999", 1, 1}}) {
        EXPECT_EQ(filter.CountFailures(c.code), c.count) << c.code;
        EXPECT_EQ(filter.Check(c.code), c.check) << c.code;
    }
    // The total tolerance forgives one failed filter, never the remove-at-once count.
    filter.InTotalTolerance = true;
    // Before TotalMax is raised, the one failed filter of 405 is enough to remove it. A maximum of
    // 1 keeps 405, while 123 is still removed because a remove-at-once result stays outside the
    // total tolerance.
    EXPECT_TRUE(factory_.IsRemoved("405"));
    factory_.TotalMax = 1;
    EXPECT_FALSE(factory_.IsRemoved("405"));
    EXPECT_TRUE(factory_.IsRemoved("123"));
    EXPECT_TRUE(notices_.empty());
}

TEST_F(PluginHostTest, SettingsCrossAsGbkBothWaysAndInvalidOnesFailPrepare) {
    enrol("示例插件", "1.0&_&codefilter&_&" + kExample.string());
    TDllFilter& filter = create("示例插件");
    // "Open" hands back the text it was given, unchanged by the trip through GBK.
    filter.Settings = "D|1\r\n注释";
    // The text comes back unchanged, but the library refuses the comment line when preparing.
    EXPECT_TRUE(filter.EditSettings());
    EXPECT_EQ(filter.Settings, "D|1\r\n注释");
    EXPECT_FALSE(filter.Prepare(noFilterContext()));
    filter.Settings.clear();
    EXPECT_FALSE(filter.Prepare(noFilterContext())) << "empty settings";
    // With empty settings, the library hands back D|4 of its own.
    EXPECT_TRUE(filter.EditSettings());
    EXPECT_EQ(filter.Settings, "D|4");
}

TEST_F(PluginHostTest, FltDebugFillsTheWholeCheckResult) {
    enrol("示例插件", "1.0&_&codefilter&_&" + kExample.string());
    TDllFilter& filter = create("示例插件");
    filter.Settings = "D|4\r\nK|0";
    ASSERT_TRUE(filter.Prepare(noFilterContext()));
    TDebugResult result;
    // The library fills the result itself. 412 has a 4 and no 0, so it fails both conditions:
    // ErrCount is 2 while TotalErr is 1. Its range text lacks the second line that the built-in
    // diagnose adds.
    filter.Diagnose("412", true, result);
    EXPECT_EQ(result.FltName, "示例插件");
    ASSERT_EQ(result.Items.size(), 2u);
    EXPECT_EQ(result.Items[0].Condition, "D|4");
    EXPECT_EQ(result.Items[0].Judge, kJudgeFail);
    EXPECT_EQ(result.ErrCount, 2);
    EXPECT_EQ(result.TotalErr, 1);
    EXPECT_EQ(result.ErrRange, "本容(无)");
    // With showAll false, only failing rows are kept: 410 fails D|4 but holds the 0 that K|0 asks
    // for.
    filter.Diagnose("410", false, result);
    EXPECT_EQ(result.Items.size(), 1u) << "failing rows only";
}

TEST_F(PluginHostTest, LibrariesThatDoNotLoadPassEveryCodeAndCountAsPrepared) {
    cf::test::writeBytes(dir_ / "text.so", "not a shared object");
    // A missing file and a file that is not a shared object must both leave the filter unloaded,
    // with exactly one notice naming the file. Enrolling again under the same name replaces the
    // earlier value.
    for (const auto& file : {dir_ / "missing.so", dir_ / "text.so"}) {
        notices_.clear();
        enrol("坏插件", "1&_&x&_&" + file.string());
        TDllFilter& filter = create("坏插件");
        EXPECT_FALSE(filter.loaded());
        EXPECT_EQ(notices_, std::vector<std::string>{"过滤插件没有成功装入!\r\n" + file.string()});
        filter.Settings = "D|1";
        // An unloaded plug-in still prepares and passes the code, but it has nothing to edit.
        EXPECT_TRUE(filter.Prepare(noFilterContext()));
        EXPECT_EQ(filter.Check("111"), 0);
        EXPECT_FALSE(filter.EditSettings());
    }
}

TEST_F(PluginHostTest, LibraryWithoutExecuteNeverRemovesAndReportsItsDebugText) {
    enrol("NoExecute", "1&_&x&_&" + kNoExecute.string());
    TDllFilter& filter = create("NoExecute");
    EXPECT_TRUE(filter.loaded());
    EXPECT_FALSE(filter.hasExecute());
    filter.Settings = "anything";
    ASSERT_TRUE(filter.Prepare(noFilterContext()));
    // Without an execute entry, the check gives 0 and the factory keeps the code. The debug text,
    // here the code itself, comes from the library.
    EXPECT_EQ(filter.Check("000"), 0);
    EXPECT_FALSE(factory_.IsRemoved("000"));
    TDebugResult result;
    filter.Diagnose("357", false, result);
    EXPECT_EQ(result.DebugText, "357");
    EXPECT_EQ(result.TotalErr, 0);
}

TEST_F(PluginHostTest, FactoryFallsBackToThePlaceholderOrRefusesAShortValue) {
    // Names missing from the registry, or registered with an empty value, yield the plain TFilter
    // placeholder; a value with only two fields throws FilterError instead.
    EXPECT_EQ(typeid(factory_.CreateFilter("未注册")), typeid(TFilter));
    enrol("空值", "");
    EXPECT_EQ(typeid(factory_.CreateFilter("空值")), typeid(TFilter));
    enrol("短值", "1.0&_&maker");
    EXPECT_THROW(factory_.CreateFilter("短值"), FilterError);
    // Built-in names never reach the registry.
    enrol("常用指标", "1&_&x&_&" + kExample.string());
    // The built-in kind is created even though a plug-in is registered under its name.
    EXPECT_EQ(dynamic_cast<TDllFilter*>(&factory_.CreateFilter("常用指标")), nullptr);
}

TEST_F(PluginHostTest, SettingsFilesSaveAndLoadPluginFilters) {
    enrol("示例插件", "1.0&_&codefilter&_&" + kExample.string());
    create("示例插件").Settings = "D|4\r\nK|0";
    // The CRLF memory form is saved in semicolon form, and the loaded filter keeps that form. The
    // library still splits it into lines, so 401 fails only D|4 and 123 fails only K|0.
    ASSERT_TRUE(factory_.SaveToFile(dir_ / "a.flt"));
    factory_.LoadFromFile(dir_ / "a.flt");
    ASSERT_EQ(factory_.FilterCount(), 1);
    auto* loaded = dynamic_cast<TDllFilter*>(factory_.FilterAt(0));
    ASSERT_NE(loaded, nullptr);
    EXPECT_EQ(loaded->Settings, "D|4;K|0");
    ASSERT_TRUE(loaded->Prepare(noFilterContext()));
    EXPECT_EQ(loaded->Check("401"), 1);
    EXPECT_EQ(loaded->Check("123"), 1) << "K|0 read as a line of its own";
}

TEST(PluginRegistry, StoredFilesResolveAgainstTheProgramFolder) {
    const std::filesystem::path home = "/opt/cf";
    struct Case {
        const char* stored;
        const char* full;
    };
    for (const Case& c : {Case{"Com\\Flt\\sample.so", "/opt/cf/Com/Flt/sample.so"},
                          Case{"Com/Flt/sample.so", "/opt/cf/Com/Flt/sample.so"},
                          Case{"D:\\lib\\sample.dll", "D:\\lib\\sample.dll"},
                          Case{"/usr/lib/sample.so", "/usr/lib/sample.so"}}) {
        // Stored relative paths, with either separator, are joined to the program folder with
        // forward slashes; a drive-letter path and an absolute path are kept as stored.
        EXPECT_EQ(pluginLibraryPath(c.stored, home).string(), c.full) << c.stored;
    }
    // Only files inside the folder are stored relative; /opt/cfx shares the text prefix /opt/cf
    // but is not inside it.
    EXPECT_EQ(storedPluginFile("/opt/cf/Com/Flt/a.so", home), "Com/Flt/a.so");
    EXPECT_EQ(storedPluginFile("/opt/cfx/a.so", home), "/opt/cfx/a.so");
    // Spaces around the path are trimmed and a fourth field is ignored; a value with only two
    // fields gives no entry.
    EXPECT_EQ(parsePluginValue("p", "1.0&_&m&_& Com/Flt/a.so &_&extra"), (PluginEntry{"p", "1.0", "m", "Com/Flt/a.so"}));
    EXPECT_EQ(parsePluginValue("p", "1.0&_&m"), std::nullopt);
}

TEST(PluginRegistry, WritesTheSectionInOrderAndReadsUpToAShortValue) {
    cf::test::TempDir dir;
    base::TExtIniFile config(dir / "sschmx.ini");
    ASSERT_TRUE(config.writeString("SYSTEM", "a", "1"));
    // The SYSTEM section written first must survive the rewrite of the plug-in section.
    ASSERT_TRUE(writePluginRegistry(config,
                                    {{"乙", "2", "m", (dir / "Com/Flt/b.so").string()},
                                     {" ", "x", "x", "x"},
                                     {"甲", "1", "n", "/lib/a.so"}},
                                    dir.path()));
    // The section header and entries are compared as raw file bytes. The entries come in the given
    // order, the entry whose name is a blank is not written, and the path under dir is stored
    // relative.
    EXPECT_EQ(cf::test::readBytes(dir / "sschmx.ini").find("[\xb9\xfd\xc2\xcb\xb2\xe5\xbc\xfe]\r\n"
                                                           "\xd2\xd2=2&_&m&_&Com/Flt/b.so\r\n"
                                                           "\xbc\xd7=1&_&n&_&/lib/a.so\r\n") != std::string::npos,
              true);
    ASSERT_TRUE(config.writeString(kPluginSection, "丙", "short"));
    ASSERT_TRUE(config.writeString(kPluginSection, "丁", "4&_&m&_&d.so"));
    // Reading stops at the first value too short to parse, so the well-formed entry after it is
    // not returned either.
    auto entries = readPluginRegistry(config);
    ASSERT_EQ(entries.size(), 2u);
    EXPECT_EQ(entries[0].name, "乙");
    EXPECT_EQ(entries[1].name, "甲");
}

}  // namespace
}  // namespace cf::filters
