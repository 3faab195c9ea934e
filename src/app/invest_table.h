#pragma once
// The betting plan as the dialog's table shows it: one row of cell texts per
// issue under the titles "期数" … "收益率".

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "tools/invest_plan.h"

namespace cf::app {

inline constexpr std::size_t kInvestColumns = 7;
using InvestRow = std::array<std::string, kInvestColumns>;

inline constexpr std::string_view kPlanDoesNotFit = "对不起，该方案不适合倍投！";

const InvestRow& investHeader();

// "1", "7倍", "1400元", "6000元", "6860元", "860元", "14.33%".
InvestRow investRow(const tools::PlanIssue& issue);
std::vector<InvestRow> investRows(const tools::Plan& plan);

// Hundredths of a percent as "0.00" followed by "%": 633 -> "6.33%".
std::string yieldText(std::int64_t basisPoints);

}  // namespace cf::app
