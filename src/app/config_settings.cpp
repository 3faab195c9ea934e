/*
 * Maps the settings dialog to the configuration file and back, and builds the program settings and
 * a few user-facing texts from it. loadConfigForm reads the keys into a ConfigForm, and
 * applyConfigForm writes the form back in one update. readProgramSettings and programSettingsOf
 * turn the file or the form into ProgramSettings, with the user folder resolved against the
 * program folder.
 */
#include "app/config_settings.h"

#include <algorithm>
#include <optional>

#include "base/trim.h"

namespace cf::app {

namespace {

// A value never holds a line break, so this default marks a missing key.
constexpr std::string_view kMissing = "\n";

std::optional<std::string> readIfPresent(const base::TExtIniFile& ini, const TextKey& key) {
    // readString gives kMissing only when the key is absent, which tells an absent key from one
    // saved as empty.
    std::string value = ini.readString(key.section, key.key, kMissing);
    if (value == kMissing) return std::nullopt;
    return value;
}

// Radio buttons ticked one after another in key order: the last ticked one
// stays; none ticked leaves the default choice.
ProxyChoice readProxyChoice(const base::TExtIniFile& ini) {
    // For example, rdbUseProxy and rdbNotUseProxy both true give None, and all three false give
    // System.
    ProxyChoice choice = ProxyChoice::System;
    if (readKey(ini, config::kUseProxy)) choice = ProxyChoice::Listed;
    if (readKey(ini, config::kUseSysProxy)) choice = ProxyChoice::System;
    if (readKey(ini, config::kNotUseProxy)) choice = ProxyChoice::None;
    return choice;
}

std::string defaultUserFolderText(const base::ProgramFolder& folder) {
    // The default relative text, resolved to a full path below the program folder.
    return userFolderPath(folder, config::kUserFolder.def).string();
}


std::string_view trimTabsAndBlanks(std::string_view text) {
    return base::trimmedView(text, " \t");
}

}  // namespace

ProgramSettings readProgramSettings(const base::TExtIniFile& config, const base::ProgramFolder& folder) {
    // Field order is the user folder, auto-show filter, chip info, then load chip.
    return {userFolderPath(folder, readKey(config, config::kUserFolder)), readKey(config, config::kAutoShowFilter),
            readKey(config, config::kChipInfo), readKey(config, config::kLoadChip)};
}

ConfigForm loadConfigForm(const base::TExtIniFile& config, const base::ProgramFolder& folder,
                          const ProgramSettings& current) {
    ConfigForm form;
    // An out-of-range count is pulled into 0 to kStatIssueMax; for example, -5 becomes 0.
    form.statIssueCount = std::clamp(readKey(config, config::kStatIssueCount), 0, kStatIssueMax);
    form.autoUpdateInfo = readKey(config, config::kAutoUpdateInfo);
    // An absent key shows the full default path; a present key, even an empty one, shows exactly
    // as saved.
    form.userFolder = readIfPresent(config, config::kUserFolder).value_or(defaultUserFolderText(folder));
    form.autoShowFilter = readKey(config, config::kAutoShowFilter);
    // These two come from the running settings, not from the file.
    form.chipInfo = current.chipInfo;
    form.loadChip = current.loadChip;
    form.proxy = readProxyChoice(config);
    form.proxyIp = readKey(config, config::kProxyIp);
    form.proxyPort = readKey(config, config::kProxyPort);
    form.serverBase = readKey(config, config::kServerBase);
    form.calculatorCommand = readKey(config, config::kCalculatorCommand);
    return form;
}

base::Status applyConfigForm(base::TExtIniFile& config, const ConfigForm& form) {
    return config.update([&](base::TExtIniFile& ini) {
        setKey(ini, config::kStatIssueCount, form.statIssueCount);
        setKey(ini, config::kAutoUpdateInfo, form.autoUpdateInfo);
        setKey(ini, config::kUserFolder, form.userFolder);
        setKey(ini, config::kAutoShowFilter, form.autoShowFilter);
        setKey(ini, config::kChipInfo, form.chipInfo);
        setKey(ini, config::kLoadChip, form.loadChip);
        // Exactly one of the three radio keys is written as true, so readProxyChoice reads the
        // same choice back.
        setKey(ini, config::kUseProxy, form.proxy == ProxyChoice::Listed);
        setKey(ini, config::kProxyIp, form.proxyIp);
        setKey(ini, config::kProxyPort, form.proxyPort);
        setKey(ini, config::kUseSysProxy, form.proxy == ProxyChoice::System);
        setKey(ini, config::kNotUseProxy, form.proxy == ProxyChoice::None);
        setKey(ini, config::kServerBase, form.serverBase);
        setKey(ini, config::kCalculatorCommand, form.calculatorCommand);
    });
}

ProgramSettings programSettingsOf(const base::ProgramFolder& folder, const ConfigForm& form) {
    // Built from the form as it is, before or without saving it.
    return {userFolderPath(folder, form.userFolder), form.autoShowFilter, form.chipInfo, form.loadChip};
}

std::filesystem::path userFolderPath(const base::ProgramFolder& folder, std::string_view text) {
    // lexically_normal tidies the joined path textually, without touching the disk, dropping "."
    // parts and folding resolvable ".." parts.
    return folder.path(text).lexically_normal();
}

std::string settingsFieldPlace(std::string_view pageCaption, std::string_view label) {
    // A trailing full-width colon is dropped from the label and blanks and tabs are trimmed from
    // the caption; the result reads “dialog”的“page”页的“label”.
    if (label.ends_with("：")) label.remove_suffix(std::string_view("：").size());
    return "“" + std::string(kConfigCaption) + "”的“" + std::string(trimTabsAndBlanks(pageCaption)) + "”页的“" +
           std::string(label) + "”";
}

std::string noCalculatorMessage() {
    return "未找到计算器程序，请在" + settingsFieldPlace(kGeneralPageCaption, kCalculatorCommandLabel) + "中填写。";
}

std::string screenSizeText(int width, int height) {
    // For example, 1024 and 768 give "1024 × 768".
    return std::to_string(width) + " × " + std::to_string(height);
}

std::string displaySettingsCommand(const base::TExtIniFile& config) {
    // Blanks and tabs around the command are trimmed, so a missing or blank key gives an empty
    // text.
    return std::string(trimTabsAndBlanks(readKey(config, config::kDisplaySettingsCommand)));
}

std::string displaySettingsFailure(std::string_view command) {
    return "无法运行显示设置命令：" + std::string(command);
}

}  // namespace cf::app
