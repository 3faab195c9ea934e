/*
 * Tests the plugin rows of the filter panel: one row per registered plugin, editing a row through
 * its plugin, offering a missing library for download without loading it, and adding ticked rows
 * to a run's filters. PluginEditServices bundles the dialogs, configuration, folder, server base,
 * a download callback and the row text getter and setter.
 */
#include "app/plugin_rows.h"

#include <gtest/gtest.h>

#include "app/online_config.h"
#include "core/filters/dll_filter.h"
#include "core/filters/filter_factory.h"
#include "support/fake_dialogs.h"
#include "support/temp_dir.h"

namespace cf::app {
namespace {

class PluginRowsTest : public ::testing::Test {
protected:
    PluginRowsTest() {
        // The example plugin is registered by absolute path, and the second plugin by a backslash
        // path to a library that does not exist.
        EXPECT_TRUE(config_.writeString("过滤插件", "示例插件", std::string("1.0&_&codefilter&_&") + CF_EXAMPLE_PLUGIN));
        EXPECT_TRUE(config_.writeString("过滤插件", "未安装", "1&_&x&_&Com\\Flt\\sub\\absent.so"));
    }
    PluginEditServices services(std::string serverBase = "http://server/base") {
        return {dialogs_, config_, dir_.path(), std::move(serverBase),
                [this](const std::string& path, const std::filesystem::path& file) {
                    downloads_.push_back(path + " -> " + file.string());
                    return true;
                },
                [](const FilterRow& row) { return row.text; },
                [](FilterRow& row, const std::string& text) { row.text = text; }};
    }

    cf::test::TempDir dir_;
    base::TExtIniFile config_{dir_ / "sschmx.ini"};
    cf::test::FakeDialogs dialogs_;
    std::vector<std::string> downloads_;
};

TEST_F(PluginRowsTest, OneRowPerRegisteredPluginUpToAShortValue) {
    // A value with fewer than three fields ends the row list, so 后, written after it, is also left
    // out.
    ASSERT_TRUE(config_.writeString("过滤插件", "短", "1&_&x"));
    ASSERT_TRUE(config_.writeString("过滤插件", "后", "1&_&x&_&y.so"));
    auto rows = pluginRows(config_, dir_.path());
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0].name, "示例插件");
    EXPECT_EQ(rows[0].library, CF_EXAMPLE_PLUGIN);
    // The relative backslash path is resolved against the folder with slashes.
    EXPECT_EQ(rows[1].library, (dir_ / "Com/Flt/sub/absent.so").string());
}

TEST_F(PluginRowsTest, EditButtonHandsTheRowToThePluginDialog) {
    auto rows = pluginRows(config_, dir_.path());
    EXPECT_TRUE(editPluginRow(rows[0], services()));
    // The example plugin's edit returns "D|4" as the row text and shows no message.
    EXPECT_EQ(rows[0].text, "D|4");
    EXPECT_TRUE(dialogs_.shown.empty());
}

TEST_F(PluginRowsTest, MissingLibraryIsOfferedForDownloadButNeverLoaded) {
    auto rows = pluginRows(config_, dir_.path());
    // With no answer queued, the download question counts as no.
    EXPECT_FALSE(editPluginRow(rows[1], services()));  // No
    EXPECT_TRUE(downloads_.empty());
    dialogs_.answers.push_back(true);
    // On yes, the library is fetched from Down/SSCHMX/Dll on the server, keeping its sub folder,
    // and saved directly into Com/Flt. The edit still returns false.
    EXPECT_FALSE(editPluginRow(rows[1], services()));
    dialogs_.answers.push_back(true);
    // With an empty server base, the question is asked and a no-server warning follows.
    EXPECT_FALSE(editPluginRow(rows[1], services("")));  // no server: nothing fetched
    EXPECT_EQ(downloads_, std::vector<std::string>{"http://server/base/Down/SSCHMX/Dll/sub/absent.so -> " +
                                                   (dir_ / "Com/Flt/absent.so").string()});
    const std::string question = "【未安装】过滤插件还未安装，是否从服务器下载该插件？";
    using Shown = cf::test::FakeDialogs::Shown;
    EXPECT_EQ(dialogs_.shown, (std::vector<Shown>{{"question", question},
                                                  {"question", question},
                                                  {"information", std::string(kPluginDownloaded)},
                                                  {"question", question},
                                                  {"warning", noServerMessage(kPluginDownloadWork)}}));
    // The row text stays empty, since the missing library is never loaded.
    EXPECT_TRUE(rows[1].text.empty());
}

TEST_F(PluginRowsTest, TickedRowsJoinTheFiltersOfARun) {
    FilterPanel panel;
    panel.plugins = pluginRows(config_, dir_.path());
    panel.plugins[0].ticked = true;
    panel.plugins[0].tolerance = true;
    panel.plugins[0].text = "D|4";
    panel.setTotalOn(true);
    filters::TFilterFactory3D factory(dir_.path());
    // Loading the registered plugins lets buildFilters create a TDllFilter for the ticked row.
    factory.usePlugins(config_, {});
    buildFilters(factory, panel);
    ASSERT_EQ(factory.FilterCount(), 1);
    auto* filter = dynamic_cast<filters::TDllFilter*>(factory.FilterAt(0));
    ASSERT_NE(filter, nullptr);
    // The row's tolerance tick puts the filter into the total tolerance.
    EXPECT_TRUE(filter->InTotalTolerance);
    ASSERT_TRUE(filter->Prepare(filters::noFilterContext()));
    // Under D|4, Check gives 1 for "140" and 0 for "123".
    EXPECT_EQ(filter->Check("140"), 1);
    EXPECT_EQ(filter->Check("123"), 0);
}

}  // namespace
}  // namespace cf::app
