#pragma once
// The tolerance assistant: for each past draw, how many of a filter's
// conditions the draw fails when every condition is set to the previous
// draw's value, i.e. on how many conditions the draw repeats the draw before.

#include <array>
#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "analysis/assistant_walk.h"
#include "core/filters/filter_factory.h"
#include "core/number/code.h"
#include "core/number/indicator_context.h"

namespace cf::analysis {

inline constexpr std::string_view kToleranceItem = "过滤条件出错个数";

// Whether the assistant builds removal lines for the filter kind.
bool hasToleranceLines(std::string_view filterName);

// One name per condition line: the text between the first "|" and the first
// ":" ("=" for 差值组合 and 合值组合). Lines of other kinds stay as they are.
std::vector<std::string> toleranceConditionNames(std::string_view filterName, std::string_view conditionLines);

// What the removal lines of one draw are built from: the two draws before it
// and the issue before it (the draw's issue as a number, minus 1).
struct PreviousDraws {
    std::string_view p;
    std::string_view q;
    std::string_view previousIssue;
    const number::IndicatorContext& history;  // only its history is read
};

// The draw's issue minus 1 as a decimal text; empty for an issue that is no number.
std::string previousIssueOf(std::string_view issue);

// "D|" + name + ":" (or "=") + the previous draw's value; nothing for a kind
// without removal lines.
std::optional<std::string> removalLine(std::string_view filterName, std::string_view name,
                                       const PreviousDraws& draws);

// DrawValue of the tolerance assistant: the built lines the draw fails, 0 when
// they do not prepare (after `ask`). The factory is the assistant's own. When
// the lines judge a code by their text alone, the failures of every code are
// kept per text, so a text that comes again is not prepared again.
class ToleranceDrawValue {
public:
    // `context`: the history and game, copied; its issue and reference are not read.
    ToleranceDrawValue(filters::TFilterFactory3D& factory, std::string filterName, std::vector<std::string> names,
                       const number::IndicatorContext& context, std::filesystem::path programFolder,
                       filters::InvalidFilterQuestion ask);
    int operator()(const WalkStep& step);

private:
    filters::TFilterFactory3D& factory_;
    std::string filterName_;
    std::vector<std::string> names_;
    number::IndicatorContext context_;
    std::filesystem::path programFolder_;
    filters::InvalidFilterQuestion ask_;
    bool byTextAlone_ = false;
    std::unordered_map<std::string, std::array<int, number::kCodeCount>> failuresByText_;

    // Sets the lines and prepares them for the draw; false when they do not prepare.
    bool prepare(const std::string& settings, const WalkStep& step);
    int failuresOf(std::string_view code) const;
};

}  // namespace cf::analysis
