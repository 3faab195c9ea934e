#pragma once
// The registered plug-ins: section "过滤插件" of the configuration file, one
// key per plug-in (its filter name), valued version "&_&" maker "&_&"
// library file. A file inside the program folder is stored relative to it.
// The keys' order is the order of the main window's rows.

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/ext_ini_file.h"
#include "base/status.h"

namespace cf::filters {

inline constexpr std::string_view kPluginSection = "过滤插件";
inline constexpr std::string_view kPluginValueSeparator = "&_&";
// Where the manager looks for plug-ins and downloads are saved.
inline constexpr std::string_view kPluginFolder = "Com/Flt";

struct PluginEntry {
    std::string name;
    std::string version;
    std::string maker;
    std::string file;  // as stored: relative to the program folder or absolute
    bool operator==(const PluginEntry&) const = default;
};

// The entry of a key's value; nothing when the value has fewer than three items.
std::optional<PluginEntry> parsePluginValue(std::string_view name, std::string_view value);
std::string pluginValue(const PluginEntry& entry);

// The full path of a stored file: a relative one ("Com\Flt\a.so") lies in
// the program folder; an absolute one ("/lib/a.so", "D:\lib\a.so") is kept.
std::filesystem::path pluginLibraryPath(std::string_view stored, const std::filesystem::path& programFolder);
// The stored form of a full path: without the program folder part when the
// file lies inside it.
std::string storedPluginFile(const std::filesystem::path& file, const std::filesystem::path& programFolder);

// Every entry in key order, up to the first value with fewer than three items.
std::vector<PluginEntry> readPluginRegistry(const base::TExtIniFile& config);
// The value of one key; nothing when the key is missing or empty. Throws
// FilterError for a value with fewer than three items.
std::optional<PluginEntry> findPlugin(const base::TExtIniFile& config, std::string_view name);
// Replaces the section by `entries` (those with a blank name left out) in one save.
base::Status writePluginRegistry(base::TExtIniFile& config, const std::vector<PluginEntry>& entries,
                                 const std::filesystem::path& programFolder);

}  // namespace cf::filters
