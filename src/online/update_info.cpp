/*
 * Reads the update entries and compares a version with the program's own as decimal numbers.
 */
#include "online/update_info.h"

#include <charconv>
#include <optional>

#include "base/text_split.h"
#include "base/trim.h"
#include "online/name_values.h"

namespace cf::online {
namespace {

std::optional<double> decimal(std::string_view text) {
    double value = 0;
    // Fixed format only, so "1e2" is rejected, and the whole text must be consumed.
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value, std::chars_format::fixed);
    if (text.empty() || error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}

}  // namespace

UpdateInfo parseUpdateInfo(std::string_view text) {
    const NameValues values(base::splitAt(text, ';'));
    const auto trimmed = [](const std::string& value) { return base::trimmed(value, base::kWhiteSpace); };
    // Names compare without regard to case, so an "info=" entry also counts for "Info".
    return {trimmed(values.value("version")), trimmed(values.value("url")), trimmed(values.value("Info"))};
}

bool offersUpdate(std::string_view version) {
    if (version.size() > 5) return false;
    const auto number = decimal(version.empty() ? "0" : version);
    // "1.1" gives 1.1 > 1.05, an update; "1.05" does not, and neither does "", which is read as 0.
    return number && *number > *decimal(kOwnVersion);
}

}  // namespace cf::online
