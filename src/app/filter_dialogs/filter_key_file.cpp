/*
 * Reads or writes one filter's key under section "过滤" of a .flt file the user picks through the
 * FileChooser. A read tells a cancelled dialog, an unreadable file and a missing key apart; a
 * write reports Cancelled, Failed or Written.
 */
#include "app/filter_dialogs/filter_key_file.h"

#include <algorithm>

#include "base/ext_ini_file.h"

namespace cf::app {

namespace {
constexpr std::string_view kSection = "过滤";
}

FilterKeyRead ReadFilterKey(FileChooser& chooser, std::string_view key) {
    const auto file = chooser.ChooseOpenFile(kFilterFileTypes, std::nullopt);
    if (!file) return {};
    try {
        const base::TExtIniFile ini(*file);
        // A file the ini class could not load counts as chosen but unreadable, the same as one
        // whose reading throws.
        if (!ini.loaded()) return {true, false, std::nullopt};
        std::vector<std::string> keys;
        ini.readSection(kSection, keys);
        // Listing the section's keys separates a missing key (no value) from a key stored with an
        // empty value, which readString with default "" alone could not do.
        if (std::find(keys.begin(), keys.end(), key) == keys.end()) return {true, true, std::nullopt};
        return {true, true, ini.readString(kSection, key, "")};
    } catch (const std::exception&) {
        return {true, false, std::nullopt};
    }
}

FilterKeyWrite WriteFilterKey(FileChooser& chooser, std::string_view key, std::string_view value) {
    const auto file = chooser.ChooseSaveFile(kFilterFileTypes, std::nullopt, "flt", key);
    if (!file) return FilterKeyWrite::Cancelled;
    try {
        base::TExtIniFile ini(*file);
        // A false return from writeString is reported as Failed, just like an exception.
        if (!ini.writeString(kSection, key, value)) return FilterKeyWrite::Failed;
    } catch (const std::exception&) {  // unreadable (a folder, say) or unwritable
        return FilterKeyWrite::Failed;
    }
    return FilterKeyWrite::Written;
}

}  // namespace cf::app
