#include "core/filters/kinds/sup_fb_flt.h"

#include <fmt/format.h>

#include <cstdint>

#include "core/filters/settings_text.h"

namespace cf::filters {

namespace {

// "M" n ":" count min "-" max "+" band min "-" max, n from 0 to 3.
std::optional<TSupFBRow> readRow(std::string_view text) {
    const auto cut = cutBetween(text, "M", ':');
    if (!cut || !text.starts_with('M')) return std::nullopt;
    const auto n = parseInteger(cut->inside);
    const auto plus = cut->after.find('+');
    if (!n || *n < 0 || *n > 3 || plus == std::string_view::npos) return std::nullopt;
    const auto count = readIntRange(cut->after.substr(0, plus), '-');
    const auto band = readIntRange(cut->after.substr(plus + 1), '-');
    if (!count || !band) return std::nullopt;
    return TSupFBRow{*n, *count, *band};
}

// Empty, or "E:" min "-" max, optionally followed by "S:" min "-" max. A
// text without "E:" sets no item tolerance.
bool readItemPart(std::string_view text, TSupFBSet& set) {
    const auto e = text.find("E:");
    if (e == std::string_view::npos) return true;
    auto rest = text.substr(e + 2);
    const auto s = rest.find("S:");
    set.itemTolerance = true;
    set.itemSuper = s != std::string_view::npos;
    const auto tolerance = readIntRange(rest.substr(0, s), '-');
    if (!tolerance) return false;
    set.itemToleranceRange = *tolerance;
    if (!set.itemSuper) return true;
    const auto super = readIntRange(rest.substr(s + 2), '-');
    if (!super) return false;
    set.itemSuperRange = *super;
    return true;
}

std::optional<TSupFBSet> readLine(std::string_view line) {
    const auto media = cutBetween(line, "TJ:", '|');
    if (!media || line.find('|') < line.find("TJ:")) return std::nullopt;
    // The rows run to the second "|"; a line without it has no item part.
    const auto bar = media->after.find('|');
    const auto rows = media->after.substr(0, bar);
    const auto items = bar == std::string_view::npos ? std::string_view() : media->after.substr(bar + 1);
    TSupFBSet set;
    for (auto text : slashItems(media->inside)) set.media.emplace_back(text);
    for (auto text : slashItems(rows)) {
        const auto row = readRow(text);
        if (!row) return std::nullopt;
        set.rows.push_back(*row);
    }
    if (!readItemPart(items, set)) return std::nullopt;
    return set;
}

// A media with repeated digits or "*" beside digits can be hit more than
// three times; it belongs to none of the four classes (it was not hit at
// exactly 0 to 3 positions), so it counts in no row. Clamping it to 3 would
// count a media hit three times at one position as hit at all three.
HitClassCounts countClasses(const TSupFBSet& set, const number::MediaCode& code) {
    HitClassCounts counts{};
    if (set.media.size() < 0x10000) {
        // Four 16-bit counters in one register: no store per media.
        std::uint64_t packed = 0;
        for (const auto& m : set.media) {
            const auto hits = static_cast<unsigned>(m.of(code));
            packed += hits <= 3 ? std::uint64_t{1} << (16 * hits) : 0;
        }
        for (std::size_t n = 0; n < 4; ++n) counts[n] = static_cast<int>(packed >> (16 * n) & 0xFFFF);
        return counts;
    }
    for (const auto& m : set.media) {
        const auto hits = static_cast<unsigned>(m.of(code));
        if (hits <= 3) ++counts[hits];
    }
    return counts;
}

bool failsLine(const TSupFBSet& set, const HitClassCounts& counts) {
    int failing = 0;
    int beyondBand = 0;
    for (const auto& row : set.rows) {
        const int c = counts[static_cast<std::size_t>(row.hits)];
        if (row.count.contains(c)) continue;
        ++failing;
        if (!row.band.contains(c)) ++beyondBand;
    }
    if (!set.itemTolerance) return failing > 0;
    if (!set.itemToleranceRange.contains(failing)) return true;
    return set.itemSuper && !set.itemSuperRange.contains(beyondBand);
}

}  // namespace

TSupFBFlt::TSupFBFlt() : TSupFilter("超级分布") {}

bool TSupFBFlt::ParseSettings(const FilterContext&) {
    return parseConditionLines() && !records_.empty();
}

bool TSupFBFlt::addCondition(std::string_view line) {
    auto record = readLine(line);
    if (record) records_.push_back(std::move(*record));
    return record.has_value();
}

int TSupFBFlt::CountFailures(std::string_view code) const {
    const number::MediaCode c(code);
    int failing = 0;
    for (const auto& r : records_) failing += failsLine(r, countClasses(r, c)) ? 1 : 0;
    return failing;
}

void TSupFBFlt::DebugCheck(std::string_view code, bool showAll, TDebugResult& result) const {
    const number::MediaCode c(code);
    for (std::size_t i = 0; i < records_.size(); ++i) {
        const auto counts = countClasses(records_[i], c);
        const auto& line = Lines[i];
        result.add("媒体数据（略）|" + line.substr(line.find('|') + 1),
                   fmt::format("M0:{}/M1:{}/M2:{}/M3:{}", counts[0], counts[1], counts[2], counts[3]),
                   failsLine(records_[i], counts) ? kJudgeFail : kJudgePass, showAll);
    }
}

}  // namespace cf::filters
