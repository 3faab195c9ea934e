/*
 * Implements 特征过滤. Each line names a feature and a list of its strings; readBody turns the strings
 * into their places in the feature's list. resolve then looks up the feature place of every code,
 * either from the code alone or from the history at the selected issue. match and valueText only
 * read that per-code table.
 */
#include "core/filters/kinds/code_charact_flt.h"

#include <algorithm>

#include "core/number/history_feature.h"
#include "core/number/matching.h"

namespace cf::filters {

namespace {

// The places of the listed strings; nothing when one is not a string of the feature.
std::optional<std::vector<int>> readStrings(number::FeatureId id, std::string_view values) {
    std::vector<int> wanted;
    for (std::string_view text : number::splitList(values)) {
        // Empty items, such as one after a trailing comma, are skipped.
        if (text.empty()) continue;
        const int index = number::featureIndexOfText(id, text);
        // A single unknown string rejects the whole line.
        if (index < 0) return std::nullopt;
        wanted.push_back(index);
    }
    return wanted;
}

}  // namespace

TCodeCharactFlt::TCodeCharactFlt() : DkFilter("特征过滤") {}

std::optional<TCodeCharactSet> TCodeCharactFlt::readBody(const BodyFields& f) const {
    const auto id = number::findFeature(f[0]);
    // An unknown feature name makes the line unreadable before its strings are looked at.
    const auto wanted = id ? readStrings(*id, f[1]) : std::nullopt;
    if (!wanted) return std::nullopt;
    return TCodeCharactSet{.feature = f[0], .values = f[1], .id = *id, .wanted = *wanted};
}

// A history feature is found once, at the selected issue.
bool TCodeCharactFlt::resolve(TCodeCharactSet& r, const FilterContext& context) const {
    const auto& indicators = context.indicators;
    const bool codeOnly = number::isCodeOnlyFeature(r.feature);
    const auto history =
        codeOnly ? number::HistoryFeature() : number::HistoryFeature::at(r.id, indicators.selectedIssue, indicators);
    for (int n = 0; n < number::kCodeCount; ++n)
        r.indexOfCode[n] =
            static_cast<std::int8_t>(codeOnly ? number::featureIndexOfCode(r.id, n) : history.indexOf(n));
    return true;
}

LineMatch TCodeCharactFlt::match(const TCodeCharactSet& r, int codeNumber) const {
    const int index = r.indexOfCode[codeNumber];
    const bool found = std::find(r.wanted.begin(), r.wanted.end(), index) != r.wanted.end();
    // A code without the feature misses, so it passes a "D|" line and fails a "K|" line.
    return index >= 0 && found ? LineMatch::Matches : LineMatch::Misses;
}

std::string TCodeCharactFlt::valueText(const TCodeCharactSet& r, int codeNumber) const {
    return number::featureText(r.id, r.indexOfCode[codeNumber]);
}

}  // namespace cf::filters
