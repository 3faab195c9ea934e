/*
 * Lists the draws of a scope's range whose codes pass the ticked condition groups, each with its
 * miss since the previous listed draw and a description of the draw that followed it.
 * runCommonQuery walks the history once. A ConditionMemo checks each code number 0-999 against
 * satisfiesConditions at most once. Rows keep only draw indices and counts.
 * CommonQueryResult::cells builds a row's 14 texts when asked, through one function-local
 * NextColumns that looks up its indicator and feature ids once. commonQueryCaption sums up the
 * draw count, the row count and the miss totals gathered by the walk.
 */
#include "analysis/common_query.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "core/number/category.h"
#include "core/number/code.h"
#include "core/number/feature.h"
#include "core/number/indicator.h"
#include "core/number/matching.h"
#include "data/lot_func.h"

namespace cf::analysis {

namespace {

constexpr std::size_t kPositions = 3;

// Only the first three characters must be digits; any text after them is allowed and ignored by
// the checks.
bool isCode(std::string_view code) {
    return code.size() >= kPositions &&
           std::all_of(code.begin(), code.begin() + kPositions, [](char c) { return c >= '0' && c <= '9'; });
}

int digitAt(std::string_view code, std::size_t position) { return code[position] - '0'; }

// The relation is taken cyclically, so position 2 (个) is compared with position 0 (百).
bool fixHolds(const CommonConditions& c, std::string_view code) {
    for (std::size_t p = 0; p < kPositions; ++p) {
        if (!c.fixPositions[p]) continue;
        const int digit = digitAt(code, p);
        if (!inDigitChoice(c.fixClasses[p], digit)) return false;
        if (!relationHolds(c.fixRelations[p], digit, digitAt(code, (p + 1) % kPositions))) return false;
    }
    return true;
}

// An IndicatorValue of -1 means the item has no numeric value for the code, so the code's category
// text is used instead.
std::string itemValue(std::string_view item, std::string_view code) {
    const int value = number::IndicatorValue(item, code);
    if (value != -1) return std::to_string(value);
    return std::string(number::CodeCategory(item, code));
}

bool commonHolds(const CommonConditions& c, std::string_view code) {
    const std::string value = itemValue(c.item, code);
    return std::find(c.values.begin(), c.values.end(), value) != c.values.end();
}

// The position's text as one group of a grouped pattern, "*" for the others:
// the count is 3 exactly when one character of the text matches.
bool matchHolds(const CommonConditions& c, std::string_view code) {
    // For position 1 with text "37" the pattern built is "*,37,*".
    constexpr int kOneMatch = 3;
    for (std::size_t p = 0; p < kPositions; ++p) {
        if (!c.matchPositions[p]) continue;
        if (c.matchTexts[p].empty()) return false;
        std::string pattern;
        for (std::size_t q = 0; q < kPositions; ++q) {
            if (q > 0) pattern += ',';
            pattern += q == p ? c.matchTexts[p] : "*";
        }
        if (number::groupedPatternCount(code, pattern) != kOneMatch) return false;
    }
    return true;
}

// A banker that is empty counts like "*". A longer banker must occur as a contiguous run within
// the three digits.
bool bankersHold(const CommonConditions& c, std::string_view code) {
    const std::string_view digits = code.substr(0, kPositions);
    return std::all_of(c.bankers.begin(), c.bankers.end(), [&](const std::string& banker) {
        return banker == "*" || banker.empty() || digits.find(banker) != std::string_view::npos;
    });
}

// A -1 indicator value gives an empty cell rather than "-1".
std::string valueText(int value) { return value == -1 ? std::string{} : std::to_string(value); }

// The indicators and features of the next-draw columns, looked up once.
class NextColumns {
public:
    // An indicator or feature name that is not found leaves its id empty, and its column is then
    // left blank on every row.
    NextColumns() : sum_(number::findIndicator("和数值")), he_(number::findIndicator("合值")) {
        for (std::size_t f = 0; f < features_.size(); ++f) features_[f] = number::findFeature(kNextFeatureNames[f]);
    }

    // Appends the next draw's eight cells.
    void append(std::vector<std::string>& cells, std::string_view code, std::string_view next) const {
        // Eight cells in all: the next code, its 和数值, the 合值 distance and the five features.
        cells.emplace_back(next);
        const int nextNumber = number::codeNumber(next);
        if (nextNumber < 0) {
            // When the next result is not a code, the seven value cells are filled with empty
            // strings so the row still has its 14 columns.
            cells.resize(cells.size() + 2 + features_.size());
            return;
        }
        cells.push_back(valueText(value(sum_, next)));
        const int nextHe = value(he_, next);
        const int he = value(he_, code);
        cells.push_back(nextHe != -1 && he != -1 ? std::to_string(std::abs(nextHe - he)) : std::string());
        for (const auto& id : features_)
            cells.push_back(id ? number::featureText(*id, number::featureIndexOfCode(*id, nextNumber)) : std::string());
    }

private:
    static int value(const std::optional<number::IndicatorId>& id, std::string_view code) {
        // Both a known id and a valid code are needed; otherwise -1, which the callers turn into
        // an empty cell.
        return id && number::codeNumber(code) >= 0 ? number::indicatorValue(*id, code) : -1;
    }

    std::optional<number::IndicatorId> sum_;
    std::optional<number::IndicatorId> he_;
    std::array<std::optional<number::FeatureId>, std::size(kNextFeatureNames)> features_;
};

// satisfiesConditions once per distinct code: the conditions look at the code alone.
class ConditionMemo {
public:
    // One slot per code number 000-999: -1 not yet checked, 0 fails, 1 passes. The conditions are
    // held by reference, so the memo must not outlive them.
    explicit ConditionMemo(const CommonConditions& conditions) : conditions_(conditions), known_(1000, kUnknown) {}

    bool operator()(std::string_view code) {
        const int number = number::codeNumber(code);
        // Texts without a code number are checked each time, not cached.
        if (number < 0) return satisfiesConditions(conditions_, code);
        auto& known = known_[static_cast<std::size_t>(number)];
        if (known == kUnknown) known = satisfiesConditions(conditions_, code) ? 1 : 0;
        return known == 1;
    }

private:
    static constexpr signed char kUnknown = -1;
    const CommonConditions& conditions_;
    std::vector<signed char> known_;
};

// Rounded half away from zero, as the caption shows its ratios.
std::string fixedText(double value, int decimals) {
    const double scale = std::pow(10.0, decimals);
    // The tiny nudge away from zero makes a value stored just below a half, such as one meant as
    // x.xx5, round outward as the caption expects.
    const double rounded = std::round(value * scale + (value >= 0 ? 1e-9 : -1e-9)) / scale;
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "%.*f", decimals, rounded);
    return buffer;
}

}  // namespace

bool satisfiesConditions(const CommonConditions& conditions, std::string_view code) {
    // With no digit group ticked, every text passes, even one that is not a code. Once any group
    // is on, a non-code fails.
    const bool anyDigitGroup = conditions.fixOn || conditions.commonOn || conditions.matchOn || conditions.bankerOn;
    if (!anyDigitGroup) return true;
    if (!isCode(code)) return false;
    return (!conditions.fixOn || fixHolds(conditions, code)) &&
           (!conditions.commonOn || commonHolds(conditions, code)) &&
           (!conditions.matchOn || matchHolds(conditions, code)) &&
           (!conditions.bankerOn || bankersHold(conditions, code));
}

std::string CommonQueryResult::issue(const CommonQueryRow& row) const {
    return data::T3DLotFunc::ConvertIssue(scope.history[row.draw].issue);
}

std::vector<std::string> CommonQueryResult::cells(const CommonQueryRow& row) const {
    // Built on the first call and shared by every later call.
    static const NextColumns next;
    const std::string_view drawn = code(row);
    std::vector<std::string> out{std::to_string(row.number), issue(row)};
    out.reserve(14);
    // A code shorter than three characters leaves the missing positions empty.
    for (std::size_t p = 0; p < kPositions; ++p) out.push_back(p < drawn.size() ? std::string(drawn.substr(p, 1)) : "");
    out.push_back(std::to_string(row.miss));
    next.append(out, drawn, nextResult(row));
    return out;
}

std::vector<std::string> commonQueryHeader(int row) {
    if (row == 0)
        return {"序号", "期 号", "开奖号码", "", "", "遗漏值", "下期指标", "", "", "", "", "", "", ""};
    return {"", "", "百", "十", "个", "", "下期开奖", "和数值", "合值跨度", "奇偶特征", "大小特征", "质合特征",
            "012路特征", "大中小特征"};
}

// r counts the in-range draws since the previous listed row or since the last reset. A passing
// draw shows r - 1. Example: a row, then two failing draws, then a passing one gives r = 3 and a
// miss of 2.
CommonQueryResult runCommonQuery(const StatsScope& scope, const CommonConditions& conditions) {
    CommonQueryResult result;
    result.scope = scope;
    ConditionMemo satisfied(conditions);
    int r = 0;
    for (std::size_t i = 0; i < scope.history.size(); ++i) {
        if (!scope.inRange(i)) continue;
        ++result.drawCount;
        ++r;
        const bool last = i == scope.last;
        const std::string_view code = scope.code(i);
        if (!last && !satisfied(code)) continue;
        // For the last draw, r is stepped back so that shown equals the draws since the previous
        // listed row: after a row and two failing draws, r goes 3 then 2, and 2 is shown.
        if (last) --r;  // the last draw is listed whatever it holds
        const int miss = r - 1;
        if (conditions.missOn && (miss < conditions.missMin || miss > conditions.missMax)) {
            // A passing draw dropped by the miss range still restarts the count, so the next row's
            // miss is counted from it.
            r = 0;
            continue;
        }
        const int shown = last ? r : miss;
        result.rows.push_back({static_cast<int>(result.rows.size()) + 1, i, shown});
        // The caption sums the misses the rows show, so that it never counts
        // the last draw as -1 and its average agrees with the listed column.
        result.missSum += shown;
        result.missMax = std::max(result.missMax, shown);
        r = 0;
    }
    return result;
}

std::string commonQueryCaption(const CommonQueryResult& result) {
    const int n = static_cast<int>(result.rows.size());
    if (n == 0) return std::string(kCommonQueryNone);
    // drawCount is at least n here, because each row comes from an in-range draw; 50 rows of 1000
    // draws give "5.0".
    const double share = n * 100.0 / result.drawCount;
    const double average = static_cast<double>(result.missSum) / n;
    return "共统计：" + std::to_string(result.drawCount) + "期  符合条件：" + std::to_string(n) + "期  所占比例" +
           fixedText(share, 1) + "%" + "    平均遗漏：" + fixedText(average, 2) + "期" + "  最大遗漏" +
           std::to_string(result.missMax) + "期";
}

}  // namespace cf::analysis
