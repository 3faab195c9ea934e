#pragma once
// Helpers for the filter kind tests: a kind made by its display name,
// prepared with a settings text, and asked about codes.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/filters/filter_kinds.h"
#include "core/number/code.h"

namespace cf::filters::test {

inline number::IndicatorContext withReference(std::string result) {
    number::IndicatorContext ctx;
    ctx.referenceResult = std::move(result);
    return ctx;
}

// Seven drawn issues before the selected one: the digits 1 and 2 are in three
// or more results, 3 and 5 in two, the others in at most one.
inline number::IndicatorContext sevenDraws() {
    static const std::vector<number::Draw> draws = {
        {"240101001", "123", "", "2024-01-01 10:00:00"}, {"240101002", "124", "", "2024-01-01 10:10:00"},
        {"240101003", "125", "", "2024-01-01 10:20:00"}, {"240101004", "135", "", "2024-01-01 10:30:00"},
        {"240101005", "678", "", "2024-01-01 10:40:00"}, {"240101006", "000", "", "2024-01-01 10:50:00"},
        {"240101007", "111", "", "2024-01-01 11:00:00"},
    };
    number::IndicatorContext ctx;
    ctx.selectedIssue = "240101008";
    ctx.referenceResult = "111";
    ctx.history = draws;
    return ctx;
}

struct Prepared {
    std::unique_ptr<TFilter> filter;
    bool ok = false;
};

inline Prepared prepare(std::string_view name, std::string settings,
                        const number::IndicatorContext& indicators = number::emptyContext()) {
    Prepared p{createFilterByName(name), false};
    p.filter->Settings = std::move(settings);
    const FilterContext context{indicators, {}};  // the kinds read it only while preparing
    p.ok = p.filter->Prepare(context);
    return p;
}

// The failure count of a code; the settings must be readable.
inline int failures(std::string_view name, const std::string& settings, std::string_view code,
                    const number::IndicatorContext& indicators = number::emptyContext()) {
    const auto p = prepare(name, settings, indicators);
    EXPECT_TRUE(p.ok) << name << " " << settings;
    return p.filter->CountFailures(code);
}

// How many of the 1000 codes fail at least one line.
inline int failingCodes(std::string_view name, const std::string& settings,
                        const number::IndicatorContext& indicators = number::emptyContext()) {
    const auto p = prepare(name, settings, indicators);
    EXPECT_TRUE(p.ok) << name << " " << settings;
    int count = 0;
    for (const auto& code : number::allCodes()) count += p.filter->CountFailures(code) > 0 ? 1 : 0;
    return count;
}

// The check rows of a code, all of them.
inline std::vector<TOneDebugResult> rows(std::string_view name, const std::string& settings, std::string_view code,
                                         const number::IndicatorContext& indicators = number::emptyContext()) {
    const auto p = prepare(name, settings, indicators);
    EXPECT_TRUE(p.ok) << name << " " << settings;
    TDebugResult result;
    p.filter->DebugCheck(code, true, result);
    return result.Items;
}

// A table row: settings, code and the failure count expected.
struct FailureCase {
    const char* settings;
    const char* code;
    int expected;
};

inline void expectFailures(std::string_view name, std::initializer_list<FailureCase> cases,
                           const number::IndicatorContext& indicators = number::emptyContext()) {
    for (const auto& c : cases)
        EXPECT_EQ(failures(name, c.settings, c.code, indicators), c.expected)
            << name << " " << c.settings << " " << c.code;
}

// Settings the kind cannot read.
inline void expectUnreadable(std::string_view name, std::initializer_list<const char*> settings) {
    for (const char* text : settings) EXPECT_FALSE(prepare(name, text).ok) << name << " " << text;
}

// A row's condition, value and judge.
inline std::tuple<std::string, std::string, int> shown(const TOneDebugResult& row) {
    return {row.Condition, row.Value, row.Judge};
}

}  // namespace cf::filters::test
