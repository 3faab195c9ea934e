#pragma once
// The main window's plug-in rows: one per registered plug-in, made once when
// the window is made, and their edit button, which hands the row's settings
// to the plug-in's own dialog.

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "app/dialogs.h"
#include "app/download_on_demand.h"
#include "app/filter_panel.h"
#include "base/ext_ini_file.h"

namespace cf::app {

inline constexpr std::string_view kPluginServerPath = "Down/SSCHMX/Dll/";
inline constexpr std::string_view kPluginDownloadWork = "下载过滤插件";
inline constexpr std::string_view kPluginDownloaded =
    "过滤插件已下载到插件目录，请在过滤插件管理器中添加它后再使用。";

// The rows of the registered plug-ins in key order; none from the first
// value with fewer than three items on.
std::vector<FilterRow> pluginRows(const base::TExtIniFile& config, const std::filesystem::path& programFolder);

// "【" + name + "】过滤插件还未安装，是否从服务器下载该插件？"
std::string pluginDownloadQuestion(const std::string& name);
// The server path of a library: after "/Flt/" (the whole path without one).
std::string pluginServerPath(const std::filesystem::path& library);

struct PluginEditServices {
    Dialogs& dialogs;
    const base::TExtIniFile& config;
    std::filesystem::path programFolder;
    std::string serverBase;  // "SYSTEM"/"ServerBase"; empty when none is configured
    DownloadFile download;
    // The row's settings as the plug-in gets them, and the edited text back.
    std::function<std::string(const FilterRow&)> settings;
    std::function<void(FilterRow&, const std::string&)> store;
};

// The edit button of a plug-in row; true when the row's text changed. A
// missing library may be downloaded into the plug-in folder, but it is not
// loaded: the user adds it in the manager first.
bool editPluginRow(FilterRow& row, const PluginEditServices& services);

}  // namespace cf::app
