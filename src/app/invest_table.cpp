/*
 * Turns a computed plan into the dialog's table texts. investRows maps each plan issue through
 * investRow, which puts "倍" after the multiple, "元" after the four amounts and formats the yield
 * through yieldText; investHeader gives the fixed titles shown above those rows.
 */
#include "app/invest_table.h"

#include <fmt/format.h>

namespace cf::app {

const InvestRow& investHeader() {
    static const InvestRow header{"期数", "投入倍数", "本期投入", "累计投入", "本期收益", "累计收益", "收益率"};
    return header;
}

InvestRow investRow(const tools::PlanIssue& issue) {
    const tools::IssueAmounts& a = issue.amounts;
    return {std::to_string(issue.issue),          fmt::format("{}倍", issue.multiple),
            fmt::format("{}元", a.investment),    fmt::format("{}元", a.totalInvestment),
            fmt::format("{}元", a.prize),         fmt::format("{}元", a.gain),
            yieldText(a.yieldBasisPoints)};
}

std::vector<InvestRow> investRows(const tools::Plan& plan) {
    std::vector<InvestRow> rows;
    rows.reserve(plan.issues.size());
    for (const auto& issue : plan.issues) rows.push_back(investRow(issue));
    return rows;
}

std::string yieldText(std::int64_t basisPoints) {
    // Negating after the cast to unsigned keeps the magnitude right even for the smallest int64
    // value. For example, -1234 gives "-12.34%" and 5 gives "0.05%", because the remainder is
    // padded to two digits.
    const std::uint64_t magnitude = basisPoints < 0 ? -static_cast<std::uint64_t>(basisPoints) : basisPoints;
    return fmt::format("{}{}.{:02}%", basisPoints < 0 ? "-" : "", magnitude / 100, magnitude % 100);
}

}  // namespace cf::app
