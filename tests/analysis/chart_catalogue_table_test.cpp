// The partition tables 61-68: each splits the 组选 forms of the codes.

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "analysis/chart_catalogue.h"
#include "core/number/code.h"

namespace {

using cf::analysis::ChartKind;
using cf::analysis::ChartTableRow;
using cf::analysis::findChart;

// Returns empty when the chart is unknown or has no table function, so the count checks below fail
// rather than crash.
std::vector<ChartTableRow> rowsOf(int id) {
    const auto* chart = findChart(id);
    return chart && chart->table ? chart->table() : std::vector<ChartTableRow>{};
}

// The heading of the row holding `code`; empty when no row does.
std::string headingOf(const std::vector<ChartTableRow>& rows, const std::string& code) {
    // Returns the heading of the first row holding code. The uniqueness tests are what make it the
    // only such row.
    for (const auto& row : rows)
        if (std::ranges::find(row.codes, code) != row.codes.end()) return row.heading;
    return {};
}

// Chart 61 has one sorted row per digit sum, "和值 0" to "和值 27". Each code's SortDigits form must
// sit in exactly one row, the row of the sum taken from the code itself.
TEST(PartitionTables, EachCodeIsInOneRowOfTheSumTableByItsSum) {
    const auto rows = rowsOf(61);
    ASSERT_EQ(rows.size(), 28u);
    for (std::size_t i = 0; i < rows.size(); ++i) {
        EXPECT_EQ(rows[i].heading, "和值 " + std::to_string(i));
        EXPECT_TRUE(std::ranges::is_sorted(rows[i].codes)) << rows[i].heading;
    }
    for (const std::string& code : cf::number::allCodes()) {
        const std::string box = cf::number::SortDigits(code);
        int holding = 0;
        for (const auto& row : rows) holding += static_cast<int>(std::ranges::count(row.codes, box));
        EXPECT_EQ(holding, 1) << code;
        const int sum = (code[0] - '0') + (code[1] - '0') + (code[2] - '0');
        EXPECT_EQ(headingOf(rows, box), "和值 " + std::to_string(sum)) << code;
    }
}

// Each table is checked for its row count and the total of codes over all rows. No code may appear
// in two rows, so the multiset and the set must be the same size, and one sample code must sit
// under its heading.
TEST(PartitionTables, EveryTableHoldsEachOfItsCodesOnce) {
    struct Case {
        int id;
        std::size_t rows;
        std::size_t codes;
        const char* code;
        const char* heading;
    };
    // 220 is the number of unordered picks of three digits with repetition, C(12, 3). Charts 63
    // and 64 hold fewer codes.
    const Case cases[] = {
        {61, 28, 220, "379", "和值 19"},     {62, 10, 220, "379", "合值 9"},
        {63, 26, 90, "335", "和值 11"},      {64, 22, 120, "379", "和值 19"},
        {65, 10, 220, "013", "0路0路1路"},   {66, 10, 220, "379", "大大中"},
        {67, 4, 220, "379", "奇奇奇"},       {68, 10, 220, "379", "跨度 6"},
    };
    for (const Case& c : cases) {
        const auto* chart = findChart(c.id);
        ASSERT_NE(chart, nullptr) << c.id;
        EXPECT_EQ(chart->kind, ChartKind::Table);
        EXPECT_TRUE(chart->treeCaption.ends_with("分区表")) << c.id;
        const auto rows = rowsOf(c.id);
        EXPECT_EQ(rows.size(), c.rows) << c.id;
        std::multiset<std::string> codes;
        for (const auto& row : rows) codes.insert(row.codes.begin(), row.codes.end());
        EXPECT_EQ(codes.size(), c.codes) << c.id;
        EXPECT_EQ(std::set<std::string>(codes.begin(), codes.end()).size(), codes.size()) << c.id;
        EXPECT_EQ(headingOf(rows, c.code), c.heading) << c.id;
    }
}

}  // namespace
