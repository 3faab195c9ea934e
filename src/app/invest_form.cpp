/*
 * Turns the betting plan form's text fields into checked numbers. Each field is trimmed and parsed
 * as a whole number, limits come from the play type's field ranges, and any bad field throws
 * InvestInputError with a message naming its label. Only the target fields of the chosen mode are
 * read. defaults fills a form with the play's default values, and the choice lists feed the form's
 * drop-downs.
 */
#include "app/invest_form.h"

#include "base/trim.h"

#include <fmt/format.h>

#include <charconv>

namespace cf::app {

namespace {


int wholeNumber(std::string_view label, std::string_view text) {
    std::string_view digits = base::trimmedView(text);
    // from_chars does not accept a leading '+', so one is dropped first; "+12" gives 12.
    if (!digits.empty() && digits.front() == '+') digits.remove_prefix(1);
    int value = 0;
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
    // Empty text, a value outside int's range, and trailing characters such as "12a" all fail; the
    // message quotes the text as it was typed.
    if (digits.empty() || error != std::errc{} || end != digits.data() + digits.size()) {
        throw InvestInputError(fmt::format("{}“{}”不是有效的整数！", label, text));
    }
    return value;
}

int fieldValue(std::string_view label, std::string_view text, tools::IntField range) {
    const int value = wholeNumber(label, text);
    // Both limits are inclusive.
    if (value < range.min || value > range.max) {
        throw InvestInputError(fmt::format("{}必须在{}到{}之间！", label, range.min, range.max));
    }
    return value;
}

tools::PlanTarget readTarget(const InvestForm& form) {
    tools::PlanTarget t;
    t.mode = form.mode;
    // The fields of the other modes keep PlanTarget's default values.
    switch (form.mode) {
        case tools::TargetMode::WholeYield:
            // Yields, the split issue count and the gain are only parsed, not range-checked.
            t.yield = wholeNumber("全程收益率", form.yield);
            break;
        case tools::TargetMode::SplitYield:
            t.topIssues = wholeNumber("分段期数", form.topIssues);
            t.firstYield = wholeNumber("前段收益率", form.firstYield);
            t.laterYield = wholeNumber("之后收益率", form.laterYield);
            break;
        case tools::TargetMode::Gain:
            t.gain = wholeNumber("累计收益", form.gain);
            break;
    }
    return t;
}

}  // namespace

InvestForm InvestForm::defaults(tools::PlayType play) {
    const tools::PlayFields f = tools::playFields(play);
    const tools::PlanTarget t;
    // The target values come from a default PlanTarget, so the form starts with the same defaults
    // the plan uses.
    return {std::to_string(kDefaultIssueCount),
            play,
            std::to_string(f.bets.def),
            std::to_string(f.startMultiple.def),
            std::to_string(f.prize.def),
            t.mode,
            std::to_string(t.yield),
            std::to_string(t.topIssues),
            std::to_string(t.firstYield),
            std::to_string(t.laterYield),
            std::to_string(t.gain)};
}

std::vector<std::string> investIssueChoices() {
    std::vector<std::string> choices;
    // Gives kListedIssueCount + 1 entries, from "0" up to that count.
    for (int i = 0; i <= kListedIssueCount; ++i) choices.push_back(std::to_string(i));
    return choices;
}

const std::vector<std::string>& investYieldChoices() {
    static const std::vector<std::string> choices{"0",  "5",  "10", "15", "20",  "25",  "30",  "35",  "40",  "50",
                                                  "60", "70", "80", "90", "100", "150", "120", "200", "260", "300"};
    return choices;
}

const std::vector<std::string>& investGainChoices() {
    static const std::vector<std::string> choices{"30", "50", "80", "100", "150", "200", "300", "500"};
    return choices;
}

tools::PlanInputs readPlanInputs(const InvestForm& form) {
    const tools::PlayFields f = tools::playFields(form.play);
    tools::PlanInputs in;
    // The issue count has no play-specific range, so its range is built here, with minimum 0 and
    // maximum kMaxIssueCount.
    in.issueCount = fieldValue("投入期数", form.issueCount, {kDefaultIssueCount, 0, tools::kMaxIssueCount});
    in.bets = fieldValue("投入注数", form.bets, f.bets);
    in.startMultiple = fieldValue("起始倍数", form.startMultiple, f.startMultiple);
    in.prize = fieldValue("单注奖金", form.prize, f.prize);
    // The target is read last, so a bad count, bet, multiple or prize field is reported before any
    // target field.
    in.target = readTarget(form);
    return in;
}

}  // namespace cf::app
