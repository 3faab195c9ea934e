#pragma once
// The inputs of the betting plan dialog (TfrmInvest) as the user left them,
// with their captions, lists and defaults, and how they become the plan's
// inputs.

#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "tools/invest_plan.h"
#include "tools/invest_play.h"

namespace cf::app {

inline constexpr std::string_view kInvestCaption = "倍投计算器";    // in codefilter
inline constexpr std::string_view kPlannerCaption = "3D倍投计算器";  // betplanner

// The link in the dialog's bottom bar; its address comes from the program.
inline constexpr std::string_view kInvestLinkCaption = "衡码星主页";

// Texts of the fields; only the selected play type's row and the selected
// target's fields are read.
struct InvestForm {
    std::string issueCount;
    tools::PlayType play = tools::PlayType::Zx;
    std::string bets;
    std::string startMultiple;
    std::string prize;
    tools::TargetMode mode = tools::TargetMode::Gain;
    std::string yield;
    std::string topIssues;
    std::string firstYield;
    std::string laterYield;
    std::string gain;

    // The texts the dialog opens with, for the given play type's row.
    static InvestForm defaults(tools::PlayType play = tools::PlayType::Zx);
};

inline constexpr int kDefaultIssueCount = 20;
inline constexpr int kListedIssueCount = 50;

// "0" to "50".
std::vector<std::string> investIssueChoices();
// 0 … 100, 150, 120, 200, 260, 300 (150 before 120, as the list always had).
const std::vector<std::string>& investYieldChoices();
const std::vector<std::string>& investGainChoices();

// A field text that is not a whole number, or a value the calculator refuses.
class InvestInputError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Throws InvestInputError with the message to show.
tools::PlanInputs readPlanInputs(const InvestForm& form);

}  // namespace cf::app
