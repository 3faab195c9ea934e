/*
 * Builds the main window's plug-in rows from the registry and handles a row's edit button. A
 * missing library is offered for download into the plug-in folder and then left unused. A present
 * one is created through a fresh filter factory and edited in the plug-in's own dialog, and the
 * row's text changes only when that dialog reports an edit.
 */
#include "app/plugin_rows.h"

#include "core/filters/dll_filter.h"
#include "core/filters/filter_factory.h"
#include "core/filters/plugin_registry.h"

namespace cf::app {

std::vector<FilterRow> pluginRows(const base::TExtIniFile& config, const std::filesystem::path& programFolder) {
    std::vector<FilterRow> rows;
    for (const auto& entry : filters::readPluginRegistry(config)) {
        FilterRow row;
        row.name = entry.name;
        row.library = filters::pluginLibraryPath(entry.file, programFolder).string();
        rows.push_back(std::move(row));
    }
    return rows;
}

std::string pluginDownloadQuestion(const std::string& name) {
    return "【" + name + "】过滤插件还未安装，是否从服务器下载该插件？";
}

std::string pluginServerPath(const std::filesystem::path& library) {
    const std::string path = library.generic_string();
    const auto at = path.find("/Flt/");
    // For "/opt/cf/Com/Flt/a.so" this gives "Down/SSCHMX/Dll/a.so"; the 5 skips the length of
    // "/Flt/".
    return std::string(kPluginServerPath) + (at == std::string::npos ? path : path.substr(at + 5));
}

bool editPluginRow(FilterRow& row, const PluginEditServices& services) {
    const std::filesystem::path library = row.library;
    if (!std::filesystem::exists(library)) {
        const MissingFile missing{pluginDownloadQuestion(row.name), kPluginDownloadWork, pluginServerPath(library),
                                  services.programFolder / std::string(filters::kPluginFolder) / library.filename()};
        if (downloadOnDemand(services.dialogs, services.serverBase, missing, services.download))
            services.dialogs.information(kPluginDownloaded);
        // False even after a download, since the library is used only once it is added in the
        // manager.
        return false;
    }
    filters::TFilterFactory3D factory(services.programFolder);
    factory.usePlugins(services.config, [&](const std::string& message) { services.dialogs.information(message); });
    filters::TDllFilterBase* filter = nullptr;
    try {
        // dynamic_cast leaves null when the created filter is not a plug-in filter; a failed
        // creation is reported and also leaves null.
        filter = dynamic_cast<filters::TDllFilterBase*>(&factory.CreateFilter(row.name));
    } catch (const filters::FilterError& e) {
        services.dialogs.error(e.what());
    }
    if (!filter) return false;
    filter->Settings = services.settings(row);
    if (!filter->EditSettings()) return false;
    services.store(row, filter->Settings);
    return true;
}

}  // namespace cf::app
