/*
 * Finds a value by scanning the entries in order and comparing names without regard to case.
 */
#include "online/name_values.h"

#include <algorithm>

#include "base/trim.h"

namespace cf::online {
namespace {

bool sameName(std::string_view a, std::string_view b) {
    return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](unsigned char x, unsigned char y) {
        // Only ASCII letters fold, and names of different lengths never match.
        return (x >= 'A' && x <= 'Z' ? x - 'A' + 'a' : x) == (y >= 'A' && y <= 'Z' ? y - 'A' + 'a' : y);
    });
}

}  // namespace

std::string NameValues::value(std::string_view name) const {
    for (const std::string& entry : entries_) {
        const auto equals = entry.find('=');
        if (equals == std::string::npos) continue;
        if (sameName(base::trimmedView(std::string_view(entry).substr(0, equals), base::kWhiteSpace), name))
            return entry.substr(equals + 1);
    }
    return {};
}

}  // namespace cf::online
