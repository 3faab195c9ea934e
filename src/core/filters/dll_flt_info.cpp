/*
 * Opens a plug-in library only to read its name, version and author, pairing them with its path
 * and SHA-256 hash, which is empty when hashing fails.
 */
#include "core/filters/dll_flt_info.h"

#include "base/gbk.h"
#include "base/sha256.h"
#include "core/filters/dll_filter.h"
#include "core/filters/plugin_abi.h"
#include "core/filters/plugin_library.h"

namespace cf::filters {

std::variant<TDllFltInfo, std::string> readPluginInfo(const std::filesystem::path& file) {
    auto library = PluginLibrary::open(file);
    if (!library) return std::string(kPluginNotLoaded) + file.string();
    auto name = library->entry<CfGetTextFn>("GetFilterName");
    auto version = library->entry<CfGetTextFn>("GetVersion");
    auto maker = library->entry<CfGetTextFn>("GetAuthor");
    // All three exports must exist before any is called; a name export returning null or empty
    // text still rejects the file below.
    if (!name || !version || !maker) return std::string(kPluginEntryMissing) + file.string();
    auto text = [](CfGetTextFn get) {
        const char* gbk = get();
        return gbk ? base::gbkToUtf8(gbk) : std::string();
    };
    TDllFltInfo info{text(name), text(version), text(maker), file, base::fileSha256Hex(file).value_or("")};
    if (info.Name.empty()) return std::string(kNotAPlugin);
    return info;
}

}  // namespace cf::filters
