#pragma once
// TfrmDllFltManage's behaviour without widgets: the rows of the registered
// plug-ins, their order, "添加", "删除" and "确定". A library is loaded for
// the first time when the user adds it here, and registered only after the
// user has seen its name, version, maker and SHA-256.

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "app/dialogs.h"
#include "base/ext_ini_file.h"
#include "base/status.h"
#include "core/filters/dll_flt_info.h"
#include "core/filters/plugin_registry.h"

namespace cf::app {

inline constexpr std::string_view kPluginManagerCaption = "过滤插件管理器";

struct PluginRow {
    filters::PluginEntry entry;  // file as stored, or the full path of an added row
    std::string sha256;          // of the library file; empty when it cannot be read
};

// The question that shows an added library before it is registered.
std::string confirmPluginQuestion(const filters::TDllFltInfo& info);

class PluginManager {
public:
    PluginManager(Dialogs& dialogs, base::TExtIniFile& config, std::filesystem::path programFolder);

    const std::vector<PluginRow>& rows() const { return rows_; }
    std::optional<size_t> selected() const { return selected_; }
    void select(size_t row);
    // The selected row's library with the program folder in front of a relative path.
    std::string selectedFile() const;
    void moveUp();
    void moveDown();
    // "删除".
    void removeSelected();
    // "添加": the open dialog in "Com/Flt/", then addFile.
    bool add();
    // Reads the library's information, asks with confirmPluginQuestion and
    // appends and selects the row; false (after the message) otherwise.
    bool addFile(const std::filesystem::path& file);
    // "确定": rewrites section "过滤插件" from the rows.
    base::Status save();

private:
    Dialogs& dialogs_;
    base::TExtIniFile& config_;
    std::filesystem::path programFolder_;
    std::vector<PluginRow> rows_;
    std::optional<size_t> selected_;
};

}  // namespace cf::app
