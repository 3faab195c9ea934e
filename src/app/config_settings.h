#pragma once
// The settings dialog "系统设置" (TfrmConfig) without widgets: what its
// controls show when it opens, what "应 用" writes to the configuration file
// and the program-wide values it hands back to the main window.

#include <filesystem>
#include <string>
#include <string_view>

#include "app/config_keys.h"
#include "base/ext_ini_file.h"
#include "base/program_folder.h"
#include "base/status.h"

namespace cf::app {

inline constexpr std::string_view kConfigCaption = "系统设置";
inline constexpr std::string_view kChooseUserFolderTitle = "请选择目录";
inline constexpr int kStatIssueMax = 1000;

// The pages and the labels of the fields that messages elsewhere point to.
inline constexpr std::string_view kGeneralPageCaption = " 常规 ";
inline constexpr std::string_view kBetPageCaption = "投注设置";
inline constexpr std::string_view kNetworkPageCaption = "网络设置";
inline constexpr std::string_view kCalculatorCommandLabel = "计算器程序：";
inline constexpr std::string_view kServerBaseLabel = "开奖数据服务器：";

// Where the user fills in a field: "“系统设置”的“常规”页的“计算器程序”".
std::string settingsFieldPlace(std::string_view pageCaption, std::string_view label);
// "计算器": no calculator configured and none found.
std::string noCalculatorMessage();

inline constexpr std::string_view kDisplaySettingsHint =
    "在配置文件 [SYSTEM] 节的 DisplaySettingsCommand 中填写打开显示设置的命令后可用";

// The values the main window reads at its start and keeps for the run.
struct ProgramSettings {
    std::filesystem::path userFolder;
    bool autoShowFilter = true;  // show the filter summary
    bool chipInfo = true;        // show the bet summary
    bool loadChip = true;        // reload the last plan at start
    bool operator==(const ProgramSettings&) const = default;
};

// Read from the configuration file as the main window does at start.
ProgramSettings readProgramSettings(const base::TExtIniFile& config, const base::ProgramFolder& folder);

// The three choices of the radio group "网络连接设置(&C)".
enum class ProxyChoice { Listed, System, None };

// What the dialog's controls show, by page.
struct ConfigForm {
    int statIssueCount = config::kStatIssueCount.def;
    bool autoUpdateInfo = config::kAutoUpdateInfo.def;
    std::string userFolder;  // edtPath as typed
    bool autoShowFilter = config::kAutoShowFilter.def;
    bool chipInfo = config::kChipInfo.def;
    bool loadChip = config::kLoadChip.def;
    ProxyChoice proxy = ProxyChoice::System;
    std::string proxyIp;
    std::string proxyPort;
    std::string serverBase;
    std::string calculatorCommand;
    bool operator==(const ConfigForm&) const = default;
};

// The form the dialog opens with: the file's keys, except that the bet-info
// and reload-plan boxes show the program-wide values, and that "edtPath"
// shows the program's default user folder until the key exists.
ConfigForm loadConfigForm(const base::TExtIniFile& config, const base::ProgramFolder& folder,
                          const ProgramSettings& current);

// "应 用": writes every key of the form in one save. When the save fails,
// neither the file nor the configuration in memory changes.
base::Status applyConfigForm(base::TExtIniFile& config, const ConfigForm& form);
// The program-wide values an applied form stands for.
ProgramSettings programSettingsOf(const base::ProgramFolder& folder, const ConfigForm& form);

// The address and port fields are enabled only with this choice.
inline bool proxyFieldsEnabled(ProxyChoice choice) { return choice == ProxyChoice::Listed; }

// The folder a user-folder text names (relative texts start at the program folder).
std::filesystem::path userFolderPath(const base::ProgramFolder& folder, std::string_view text);

// "分辨率：" as "1366 × 768".
std::string screenSizeText(int width, int height);

// The display settings command; empty when none is configured.
std::string displaySettingsCommand(const base::TExtIniFile& config);
std::string displaySettingsFailure(std::string_view command);

}  // namespace cf::app
