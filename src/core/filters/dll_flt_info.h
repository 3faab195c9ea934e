#pragma once
// TDllFltInfo: what a plug-in library says of itself ("GetFilterName",
// "GetVersion", "GetAuthor"), read when the manager adds it, with the
// library's SHA-256 so the user sees exactly which file gets registered.

#include <filesystem>
#include <string>
#include <variant>

namespace cf::filters {

inline constexpr std::string_view kPluginEntryMissing = "定位应用入口函数失败!\r\n";
inline constexpr std::string_view kNotAPlugin = "对不起，您所选择的不是正确的过滤插件文件！";

struct TDllFltInfo {
    std::string Name;
    std::string Version;
    std::string Maker;
    std::filesystem::path File;
    std::string Sha256;
};

// The library's information, or the message for the user when it does not
// load, lacks one of the three exports or gives no name.
std::variant<TDllFltInfo, std::string> readPluginInfo(const std::filesystem::path& file);

}  // namespace cf::filters
