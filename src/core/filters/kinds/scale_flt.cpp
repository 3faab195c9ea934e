/*
 * Judges codes by how their digits split over three digit sets chosen by a key. DZX and 012 use
 * fixed sets, and the other keys use sets taken from the draw history at the selected issue.
 * readBody reads the key and the ratio, and resolve fills the record's three sets once before
 * judging. match and valueText then count each code's digits against those sets. Until resolve has
 * run, the record's sets are empty and no digit is counted.
 */
#include "core/filters/kinds/scale_flt.h"

#include <algorithm>

#include "core/filters/codecs/field_tests.h"
#include "core/filters/settings_text.h"
#include "core/number/reference_sets.h"

namespace cf::filters {

namespace {

using DigitSets = std::array<std::string, 3>;

struct Key {
    std::string_view name;
    std::array<std::string_view, 3> sets;  // empty for the keys whose sets come from the history
};

// Scanned linearly by findKey; the order of the sets in an entry is the order of the ratio's three
// counts.
constexpr Key kKeys[] = {
    {"DZX", {"789", "3456", "012"}},  // 大中小
    {"012", {"0369", "147", "258"}},  // 012路
    {"LWR", {}},                      // cold, warm, hot
    {"FGZ", {}},                      // 复, 隔, 中
    {"LGC", {}},                      // 邻, 孤, 传
};

// Null for a name not in kKeys.
const Key* findKey(std::string_view name) {
    const auto* key = std::find_if(std::begin(kKeys), std::end(kKeys), [&](const Key& k) { return k.name == name; });
    return key == std::end(kKeys) ? nullptr : key;
}

// The sets of the selected issue, in the key's order.
DigitSets historySets(std::string_view key, const number::IndicatorContext& ctx) {
    if (key == "LWR") {
        auto heat = number::HeatSets(ctx);
        return {std::move(heat.cold), std::move(heat.warm), std::move(heat.hot)};
    }
    if (key == "FGZ") {
        auto repeat = number::RepeatSets(ctx);
        return {std::move(repeat.repeated), std::move(repeat.skipped), std::move(repeat.middle)};
    }
    // Only LGC reaches here, since historySets is called just for the keys without fixed sets.
    auto neighbour = number::NeighbourSets(ctx.referenceResult);
    return {std::move(neighbour.neighbour), std::move(neighbour.isolated), std::move(neighbour.repeated)};
}

constexpr std::string_view kColon = "：";

// Each digit is credited to the first set holding it, and a digit in no set counts nowhere. For
// code 158 with DZX (789, 3456, 012), 1 goes to the third set, 5 to the second and 8 to the first,
// giving 1,1,1.
std::array<int, 3> countsOf(const TScaleSet& r, int codeNumber) {
    const std::array<const std::string*, 3> sets{&r.first, &r.second, &r.third};
    std::array<int, 3> counts{};
    for (char digit : number::codeText(codeNumber)) {
        const auto in =
            std::find_if(sets.begin(), sets.end(), [&](auto* set) { return set->find(digit) != std::string::npos; });
        if (in != sets.end()) ++counts[static_cast<std::size_t>(in - sets.begin())];
    }
    return counts;
}

}  // namespace

bool isScaleKey(std::string_view key) { return findKey(key) != nullptr; }

TScaleFlt::TScaleFlt() : DkFilter("比例过滤") {}

// key, ratio; the codec has checked the key.
std::optional<TScaleSet> TScaleFlt::readBody(const BodyFields& f) const {
    // readRatio yields the three counts; a ratio it cannot read refuses the line.
    const auto counts = readRatio(f[1]);
    if (!counts) return std::nullopt;
    return TScaleSet{.ratio = f[1], .key = f[0], .counts = *counts};
}

// The history sets are taken once, for the selected issue.
bool TScaleFlt::resolve(TScaleSet& r, const FilterContext& context) const {
    const Key& key = *findKey(r.key);
    // The fixed sets are copied first and replaced by the history sets when the key has none; an
    // empty first set marks a history key.
    DigitSets sets{std::string(key.sets[0]), std::string(key.sets[1]), std::string(key.sets[2])};
    if (key.sets[0].empty()) sets = historySets(key.name, context.indicators);
    r.first = std::move(sets[0]);
    r.second = std::move(sets[1]);
    r.third = std::move(sets[2]);
    // Always true: no key fails to resolve here.
    return true;
}

LineMatch TScaleFlt::match(const TScaleSet& r, int codeNumber) const {
    // Whole-array comparison: all three counts must equal the ratio.
    return countsOf(r, codeNumber) == r.counts ? LineMatch::Matches : LineMatch::Misses;
}

std::string TScaleFlt::valueText(const TScaleSet& r, int codeNumber) const {
    const auto counts = countsOf(r, codeNumber);
    // Joined with the full-width colon, so the text has the ratio's written form, e.g. 1：1：1.
    return std::to_string(counts[0]) + std::string(kColon) + std::to_string(counts[1]) + std::string(kColon) +
           std::to_string(counts[2]);
}

}  // namespace cf::filters
