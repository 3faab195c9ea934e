/*
 * Tests the settings dialog against the ini file. loadConfigForm fills a ConfigForm from the
 * frmConfig and SYSTEM sections, taking the chip boxes from the ProgramSettings passed in.
 * applyConfigForm writes every field back in a fixed order. programSettingsOf turns a form into
 * running settings, resolving the user folder against the ProgramFolder. The proxy radio group, a
 * blocked write and the message helpers are covered too.
 */
#include "app/config_settings.h"

#include <gtest/gtest.h>

#include "support/temp_dir.h"

namespace cf::app {
namespace {

struct ConfigSettingsTest : ::testing::Test {
    test::TempDir dir;
    base::ProgramFolder folder{dir.path()};
    std::filesystem::path file = dir / "sschmx.ini";

    // Each call overwrites the file with these bytes and opens it afresh, so every row of the
    // radio-group loop starts from its own file.
    base::TExtIniFile iniWith(const std::string& bytes) {
        test::writeBytes(file, bytes);
        return base::TExtIniFile(file);
    }
};

TEST_F(ConfigSettingsTest, AMissingFileShowsTheDefaultsAndTheProgramDefaultUserFolder) {
    base::TExtIniFile ini(file);
    // The user folder given here is ignored. With no file the form shows the default resolved
    // against the program folder, while chipInfo and loadChip take the two false values from this
    // argument.
    const ProgramSettings current{dir / "elsewhere", true, false, false};
    const ConfigForm form = loadConfigForm(ini, folder, current);
    EXPECT_EQ(form.statIssueCount, 30);
    EXPECT_TRUE(form.autoUpdateInfo);
    EXPECT_EQ(form.userFolder, (dir.path() / "user").string());
    EXPECT_TRUE(form.autoShowFilter);
    EXPECT_FALSE(form.chipInfo);  // the program-wide values, not the file's defaults
    EXPECT_FALSE(form.loadChip);
    EXPECT_EQ(form.proxy, ProxyChoice::System);
    EXPECT_EQ(form.proxyIp, "");
    EXPECT_EQ(form.serverBase, "");
    EXPECT_EQ(form.calculatorCommand, "");
    // Loading reads only; it never creates the file.
    EXPECT_FALSE(std::filesystem::exists(file));
}

TEST_F(ConfigSettingsTest, ShowsTheFileButTheTwoProgramWideBoxes) {
    auto ini = iniWith(
        "[frmConfig]\r\nedtIssue=5000\r\nchkAutoUpdateInfo=0\r\nedtPath=.\\docs\r\nchkAutoShowFilter=0\r\n"
        "chkChipInfo=0\r\nchkLoadChip=0\r\nedtProxyIP=10.0.0.1\r\nedtProxyPort=8080\r\n"
        "[SYSTEM]\r\nServerBase=http://feed.example/\r\nCalculatorCommand=kcalc --name x\r\n");
    const ConfigForm form = loadConfigForm(ini, folder, ProgramSettings{dir / "user", false, true, true});
    // The file's edtIssue=5000 is shown as kStatIssueMax, so the count is capped on load.
    EXPECT_EQ(form.statIssueCount, kStatIssueMax);
    EXPECT_FALSE(form.autoUpdateInfo);
    EXPECT_EQ(form.userFolder, ".\\docs");
    EXPECT_FALSE(form.autoShowFilter);
    // The file says 0 for both chip boxes, yet both show true, because they come from the
    // ProgramSettings argument.
    EXPECT_TRUE(form.chipInfo);
    EXPECT_TRUE(form.loadChip);
    EXPECT_EQ(form.proxyIp, "10.0.0.1");
    EXPECT_EQ(form.proxyPort, "8080");
    EXPECT_EQ(form.serverBase, "http://feed.example/");
    EXPECT_EQ(form.calculatorCommand, "kcalc --name x");
}

TEST_F(ConfigSettingsTest, TheRadioGroupShowsTheLastTickedChoice) {
    struct Row {
        const char* useProxy;
        const char* useSys;
        const char* notUse;
        ProxyChoice shown;
    };
    // A true value is written as "1 " with a trailing space. The last ticked key in file order
    // wins, and none ticked falls back to System. For example, UseProxy plus NotUse shows None,
    // while UseProxy plus UseSys shows System.
    const Row rows[] = {
        {"1 ", "0", "0", ProxyChoice::Listed}, {"0", "1 ", "0", ProxyChoice::System},
        {"0", "0", "1 ", ProxyChoice::None},   {"0", "0", "0", ProxyChoice::System},
        {"1 ", "1 ", "0", ProxyChoice::System}, {"1 ", "0", "1 ", ProxyChoice::None},
    };
    for (const Row& r : rows) {
        auto ini = iniWith(std::string("[frmConfig]\r\nrdbUseProxy=") + r.useProxy + "\r\nrdbUseSysProxy=" +
                           r.useSys + "\r\nrdbNotUseProxy=" + r.notUse + "\r\n");
        // An empty ProgramSettings suffices here, since only the proxy choice is compared.
        EXPECT_EQ(loadConfigForm(ini, folder, {}).proxy, r.shown) << r.useProxy << r.useSys << r.notUse;
    }
    EXPECT_TRUE(proxyFieldsEnabled(ProxyChoice::Listed));
    EXPECT_FALSE(proxyFieldsEnabled(ProxyChoice::System));
    EXPECT_FALSE(proxyFieldsEnabled(ProxyChoice::None));
}

TEST_F(ConfigSettingsTest, ApplyWritesEveryKeyInOrderIntoAnEmptyFile) {
    base::TExtIniFile ini(file);
    ConfigForm form;
    form.userFolder = "/data/bets";
    form.proxy = ProxyChoice::Listed;
    form.proxyIp = "10.0.0.1";
    form.proxyPort = "8080";
    form.chipInfo = false;
    ASSERT_TRUE(applyConfigForm(ini, form));
    const ProgramSettings applied = programSettingsOf(folder, form);
    // Into an empty file, frmConfig comes first with the proxy address and port between
    // rdbUseProxy and rdbUseSysProxy, then SYSTEM. Fields left at their defaults are written too:
    // 30 for the count and "1 " for the true boxes.
    EXPECT_EQ(test::readBytes(file),
              "[frmConfig]\r\nedtIssue=30\r\nchkAutoUpdateInfo=1 \r\nedtPath=/data/bets\r\n"
              "chkAutoShowFilter=1 \r\nchkChipInfo=0\r\nchkLoadChip=1 \r\nrdbUseProxy=1 \r\n"
              "edtProxyIP=10.0.0.1\r\nedtProxyPort=8080\r\nrdbUseSysProxy=0\r\nrdbNotUseProxy=0\r\n"
              "[SYSTEM]\r\nServerBase=\r\nCalculatorCommand=\r\n");
    // An absolute user folder passes through unchanged. chipInfo false and the default loadChip
    // true appear as the third and fourth fields.
    EXPECT_EQ(applied, (ProgramSettings{"/data/bets", true, false, true}));
}

TEST_F(ConfigSettingsTest, ApplyReplacesTheKeysInPlaceAndKeepsTheRest) {
    // Keys already present keep their lines and are rewritten in place, such as edtIssue and
    // chkLoadChip. New keys are appended to the end of their section, before its blank line.
    // CurLotteryID and the third section stay byte for byte.
    auto ini = iniWith("[SYSTEM]\r\nCurLotteryID=2\r\n\r\n[frmConfig]\r\nedtIssue=50\r\nchkLoadChip=1 \r\n\r\n"
                       "[过滤插件]\r\nA=a.so\r\n");
    ConfigForm form = loadConfigForm(ini, folder, ProgramSettings{});
    form.userFolder = ".\\mine";
    form.loadChip = false;
    form.proxy = ProxyChoice::None;
    form.serverBase = "http://feed.example/";
    form.calculatorCommand = "galculator";
    ASSERT_TRUE(applyConfigForm(ini, form));
    const ProgramSettings applied = programSettingsOf(folder, form);
    EXPECT_EQ(test::readBytes(file),
              "[SYSTEM]\r\nCurLotteryID=2\r\nServerBase=http://feed.example/\r\nCalculatorCommand=galculator\r\n\r\n"
              "[frmConfig]\r\nedtIssue=50\r\nchkLoadChip=0\r\nchkAutoUpdateInfo=1 \r\nedtPath=.\\mine\r\n"
              "chkAutoShowFilter=1 \r\nchkChipInfo=1 \r\nrdbUseProxy=0\r\nedtProxyIP=\r\nedtProxyPort=\r\n"
              "rdbUseSysProxy=0\r\nrdbNotUseProxy=1 \r\n\r\n[过滤插件]\r\nA=a.so\r\n");
    // The text ".\mine" resolves to the mine directory under the program folder.
    EXPECT_EQ(applied.userFolder, dir.path() / "mine");
    EXPECT_FALSE(applied.loadChip);
    // Reading the written file again gives the same settings and the same form, so a load after an
    // apply round-trips every field.
    EXPECT_EQ(readProgramSettings(base::TExtIniFile(file), folder), applied);
    EXPECT_EQ(loadConfigForm(base::TExtIniFile(file), folder, applied), form);
}

// All twelve keys go in one save: a failed one reports the file and leaves
// the configuration in memory as it was, not half applied.
TEST_F(ConfigSettingsTest, AFileThatCannotBeWrittenReportsItAndChangesNothing) {
    // A plain file named blocker cannot hold a directory, so saving sschmx.ini beneath it fails.
    test::writeBytes(dir / "blocker", "");
    base::TExtIniFile ini(dir / "blocker" / "sschmx.ini");
    ConfigForm form;
    form.statIssueCount = 99;
    form.loadChip = false;
    const base::Status applied = applyConfigForm(ini, form);
    ASSERT_FALSE(applied);
    EXPECT_NE(applied.message().find("sschmx.ini"), std::string::npos) << applied.message();
    // After the failed save the in-memory lines are still empty and the count reads its default
    // 30, not the form's 99.
    EXPECT_TRUE(ini.lines().empty());
    EXPECT_EQ(readKey(ini, config::kStatIssueCount), 30);
}

TEST_F(ConfigSettingsTest, UserFolderTextsResolveAgainstTheProgramFolder) {
    // Backslashes count as separators. Relative texts join the program folder, and absolute ones
    // are kept as they are.
    EXPECT_EQ(userFolderPath(folder, ".\\user"), dir.path() / "user");
    EXPECT_EQ(userFolderPath(folder, "bets/3d"), dir.path() / "bets" / "3d");
    EXPECT_EQ(userFolderPath(folder, "/srv/bets"), std::filesystem::path("/srv/bets"));
}

TEST_F(ConfigSettingsTest, ScreenSizeAndDisplaySettingsCommand) {
    EXPECT_EQ(screenSizeText(1366, 768), "1366 × 768");
    // A missing key gives an empty command, and the key's value is trimmed of surrounding spaces.
    EXPECT_EQ(displaySettingsCommand(base::TExtIniFile(file)), "");
    auto ini = iniWith("[SYSTEM]\r\nDisplaySettingsCommand=  gnome-control-center display \r\n");
    EXPECT_EQ(displaySettingsCommand(ini), "gnome-control-center display");
    EXPECT_EQ(displaySettingsFailure("xrandr"), "无法运行显示设置命令：xrandr");
}

// Messages point to the settings dialog's page and field, not to the file.
TEST_F(ConfigSettingsTest, MessagesNameThePageAndTheFieldToFillIn) {
    // The spaces around the page name and the full-width colon after the field label are dropped
    // from the quoted place.
    EXPECT_EQ(settingsFieldPlace(" 常规 ", "计算器程序："), "“系统设置”的“常规”页的“计算器程序”");
    EXPECT_EQ(noCalculatorMessage(), "未找到计算器程序，请在“系统设置”的“常规”页的“计算器程序”中填写。");
}

}  // namespace
}  // namespace cf::app
