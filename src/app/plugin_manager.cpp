/*
 * Keeps an in-memory list of plug-in rows loaded from the registry, each with the SHA-256 of its
 * library, and an optional selected index that every edit keeps inside the list. Adding reads the
 * library's information and asks the user before appending. Nothing reaches the configuration
 * until save rewrites the registry from the rows in their current order.
 */
#include "app/plugin_manager.h"

#include <utility>
#include <variant>

#include "base/sha256.h"
#include "core/filters/dll_flt_info.h"

namespace cf::app {

std::string confirmPluginQuestion(const filters::TDllFltInfo& info) {
    return "插件名称：" + info.Name + "\r\n版本号：" + info.Version + "\r\n开发商：" + info.Maker + "\r\n文件名：" +
           info.File.string() + "\r\nSHA-256：" + info.Sha256 + "\r\n\r\n确定要添加该过滤插件吗？";
}

PluginManager::PluginManager(Dialogs& dialogs, base::TExtIniFile& config, std::filesystem::path programFolder)
    : dialogs_(dialogs), config_(config), programFolder_(std::move(programFolder)) {
    for (auto& entry : filters::readPluginRegistry(config_)) {
        // A library that cannot be hashed gets an empty digest instead of losing its row.
        auto digest = base::fileSha256Hex(filters::pluginLibraryPath(entry.file, programFolder_)).value_or("");
        rows_.push_back({std::move(entry), std::move(digest)});
    }
    // The first row starts selected; an empty list has no selection.
    if (!rows_.empty()) selected_ = 0;
}

void PluginManager::select(size_t row) {
    // An index past the end is ignored and the selection stays.
    if (row < rows_.size()) selected_ = row;
}

std::string PluginManager::selectedFile() const {
    if (!selected_) return "";
    return filters::pluginLibraryPath(rows_[*selected_].entry.file, programFolder_).string();
}

void PluginManager::moveUp() {
    if (!selected_ || *selected_ == 0) return;
    // The row and the selection move together, so the same plug-in stays selected.
    std::swap(rows_[*selected_], rows_[*selected_ - 1]);
    --*selected_;
}

void PluginManager::moveDown() {
    if (!selected_ || *selected_ + 1 >= rows_.size()) return;
    std::swap(rows_[*selected_], rows_[*selected_ + 1]);
    ++*selected_;
}

void PluginManager::removeSelected() {
    if (!selected_) return;
    rows_.erase(rows_.begin() + static_cast<std::ptrdiff_t>(*selected_));
    if (rows_.empty()) selected_.reset();
    else if (*selected_ >= rows_.size()) selected_ = rows_.size() - 1;
}

bool PluginManager::add() {
    FileDialogRequest request{"", programFolder_ / std::string(filters::kPluginFolder), "",
                              {{"过滤插件(*.so)", {"*.so"}}}, 0};
    auto answer = dialogs_.openFile(request);
    return answer && addFile(answer->file);
}

bool PluginManager::addFile(const std::filesystem::path& file) {
    auto read = filters::readPluginInfo(std::filesystem::absolute(file));
    // readPluginInfo yields either a message, which is shown and ends the add, or the library's
    // information.
    if (auto* message = std::get_if<std::string>(&read)) {
        dialogs_.information(*message);
        return false;
    }
    const auto& info = std::get<filters::TDllFltInfo>(read);
    if (!dialogs_.question(confirmPluginQuestion(info))) return false;
    // The row keeps the full path and the same digest the question showed.
    rows_.push_back({{info.Name, info.Version, info.Maker, info.File.string()}, info.Sha256});
    selected_ = rows_.size() - 1;
    return true;
}

base::Status PluginManager::save() {
    std::vector<filters::PluginEntry> entries;
    for (const auto& row : rows_) entries.push_back(row.entry);
    return filters::writePluginRegistry(config_, entries, programFolder_);
}

}  // namespace cf::app
