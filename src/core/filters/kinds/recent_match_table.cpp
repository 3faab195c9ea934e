/*
 * Finds which codes relate to any of a window's drawn values by a match kind. For values that are
 * codes, it unions rows from a per-kind table of code-to-code matches. The table is built lazily
 * under std::call_once on the first use of that kind. Values that are no code are tested against
 * every code directly.
 */
#include "core/filters/kinds/recent_match_table.h"

#include <array>
#include <mutex>
#include <set>

namespace cf::filters {

namespace {

// One table per kind, indexed by the enum value from 0 up to DifferencePair.
constexpr std::size_t kKindCount = static_cast<std::size_t>(number::RecentMatchKind::DifferencePair) + 1;

using MatchRows = std::array<CodeSet, number::kCodeCount>;  // by the drawn value's number

// Bit n is set when code n's text matches the value by the kind; one call tests every code.
CodeSet codesMatching(number::RecentMatchKind kind, std::string_view value) {
    CodeSet codes;
    for (int n = 0; n < number::kCodeCount; ++n)
        codes[static_cast<std::size_t>(n)] = number::matchesDrawValue(kind, number::codeText(n), value);
    return codes;
}

const MatchRows& matchRows(number::RecentMatchKind kind) {
    static std::array<std::once_flag, kKindCount> built;
    static std::array<MatchRows, kKindCount> rows;
    const auto k = static_cast<std::size_t>(kind);
    // The first caller of a kind builds all of its rows while concurrent callers wait. Later calls
    // return the built rows without rebuilding them.
    std::call_once(built[k], [&] {
        for (int v = 0; v < number::kCodeCount; ++v)
            rows[k][static_cast<std::size_t>(v)] = codesMatching(kind, number::codeText(v));
    });
    return rows[k];
}

}  // namespace

CodeSet codesMatchingAny(number::RecentMatchKind kind, const std::vector<std::string>& values) {
    CodeSet drawn;
    std::set<std::string_view> others;  // values that are no code, tested as they are
    for (const std::string& value : values) {
        // A code value is marked by its number, so duplicates collapse and its row comes from the
        // table.
        if (number::isValidCode(value))
            drawn.set(static_cast<std::size_t>(number::codeNumber(value)));
        else
            others.insert(value);
    }
    CodeSet matched;
    if (drawn.any()) {
        const MatchRows& rows = matchRows(kind);
        for (std::size_t v = 0; v < drawn.size(); ++v)
            if (drawn[v]) matched |= rows[v];
    }
    // The set holds each non-code value once, so each is tested against every code only once.
    for (std::string_view value : others) matched |= codesMatching(kind, value);
    return matched;
}

}  // namespace cf::filters
