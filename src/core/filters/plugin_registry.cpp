/*
 * Reads and writes the plug-in section of the configuration file, splitting each value into
 * version, maker and file, and converting files between their stored form and a full path.
 * writePluginRegistry passes every file through pluginLibraryPath and then storedPluginFile, so
 * each saved entry takes the stored form, relative when inside the program folder.
 */
#include "core/filters/plugin_registry.h"

#include "base/text_split.h"
#include "base/trim.h"
#include "core/filters/filter.h"

namespace cf::filters {

namespace {

bool isAbsoluteStored(std::string_view file) {
    // A leading "/" or a drive colon as second character, as in "D:\lib\a.so", counts as absolute.
    return file.starts_with('/') || (file.size() > 1 && file[1] == ':');
}

}  // namespace

std::optional<PluginEntry> parsePluginValue(std::string_view name, std::string_view value) {
    auto items = base::splitAt(value, kPluginValueSeparator);
    if (items.size() < 3) return std::nullopt;
    // Items past the third are ignored, and only the file item is trimmed.
    return PluginEntry{std::string(name), items[0], items[1], base::trimmed(items[2])};
}

std::string pluginValue(const PluginEntry& entry) {
    const std::string sep(kPluginValueSeparator);
    return entry.version + sep + entry.maker + sep + entry.file;
}

std::filesystem::path pluginLibraryPath(std::string_view stored, const std::filesystem::path& programFolder) {
    if (isAbsoluteStored(stored)) return std::filesystem::path(std::string(stored));
    std::string relative(stored);
    // Backslashes become slashes, so "Com\Flt\a.so" resolves to Com/Flt/a.so under the program
    // folder.
    for (char& c : relative) c = c == '\\' ? '/' : c;
    return programFolder / relative;
}

std::string storedPluginFile(const std::filesystem::path& file, const std::filesystem::path& programFolder) {
    const std::string full = file.lexically_normal().string();
    std::string root = programFolder.lexically_normal().string();
    // The trailing slash keeps "/opt/cf2/a.so" from counting as inside "/opt/cf";
    // "/opt/cf/Com/Flt/a.so" is stored as "Com/Flt/a.so".
    if (!root.ends_with('/')) root += '/';
    return full.starts_with(root) ? full.substr(root.size()) : full;
}

std::vector<PluginEntry> readPluginRegistry(const base::TExtIniFile& config) {
    std::vector<std::string> keys;
    config.readSection(kPluginSection, keys);
    std::vector<PluginEntry> entries;
    for (const auto& key : keys) {
        auto entry = parsePluginValue(key, config.readString(kPluginSection, key, ""));
        // An incomplete value ends the list, dropping the keys after it too.
        if (!entry) break;
        entries.push_back(std::move(*entry));
    }
    return entries;
}

std::optional<PluginEntry> findPlugin(const base::TExtIniFile& config, std::string_view name) {
    const std::string value = config.readString(kPluginSection, name, "");
    if (value.empty()) return std::nullopt;
    auto entry = parsePluginValue(name, value);
    if (!entry) throw FilterError("过滤插件“" + std::string(name) + "”的注册信息不完整");
    return entry;
}

base::Status writePluginRegistry(base::TExtIniFile& config, const std::vector<PluginEntry>& entries,
                                 const std::filesystem::path& programFolder) {
    return config.update([&](base::TExtIniFile& edited) {
        edited.removeSection(kPluginSection);
        // Each entry is a copy, so rewriting its file leaves the caller's vector untouched.
        for (auto entry : entries) {
            if (base::trimmedView(entry.name).empty()) continue;
            entry.file = storedPluginFile(pluginLibraryPath(entry.file, programFolder), programFolder);
            edited.setString(kPluginSection, entry.name, pluginValue(entry));
        }
    });
}

}  // namespace cf::filters
