// The miss tables 21-25: hand-counted values on a ten-draw history, the parts
// of each page, and the one-pass walk against a direct count over a random
// history.

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <string>
#include <vector>

#include "analysis/stat_page_miss.h"
#include "core/number/code.h"
#include "support/cell_styles.h"

namespace cf::analysis {
namespace {

struct Cell {
    std::string markup;
    std::string text;  // tags removed
};
using Row = std::vector<Cell>;

std::string withoutTags(std::string_view html) {
    std::string out;
    bool inTag = false;
    for (char c : html) {
        // A '<' opens a tag and a '>' closes it. Both brackets and everything between them are
        // dropped.
        if (c == '<' || c == '>') inTag = c == '<';
        else if (!inTag) out += c;
    }
    return out;
}

// Cells read with their classes written out as attributes and tags.
std::vector<Row> parseRows(const std::string& page) {
    // The classes are inlined first so that colours can be found in each cell's own markup.
    const std::string html = cf::test::inlineCellStyles(page);
    std::vector<Row> rows;
    for (std::size_t at = html.find("<tr>"); at != std::string::npos; at = html.find("<tr>", at + 1)) {
        const std::size_t end = html.find("</tr>", at);
        Row row;
        // The search stops at the row's </tr>. When no more <td are found, npos is above end and
        // also stops it.
        for (std::size_t td = html.find("<td", at); td < end; td = html.find("<td", td + 1)) {
            const std::size_t open = html.find('>', td);
            const std::size_t close = html.find("</td>", open);
            // The markup runs from <td up to, but not including, </td>. The text is the cell's
            // content with tags removed.
            row.push_back({html.substr(td, close - td), withoutTags(html.substr(open + 1, close - open - 1))});
        }
        rows.push_back(row);
    }
    return rows;
}

bool isNumber(const std::string& text) {
    // Only a non-empty string of decimal digits counts. Row numbers qualify, but header and
    // summary labels do not.
    return !text.empty() && text.find_first_not_of("0123456789") == std::string::npos;
}

// The occurrence rows' cells after the row number, column by column.
std::vector<std::vector<std::string>> occurrenceColumns(const std::vector<Row>& rows, std::size_t columns) {
    std::vector<std::vector<std::string>> out(columns);
    for (const Row& row : rows)
        if (!row.empty() && isNumber(row[0].text) && row.size() == columns + 1)
            for (std::size_t c = 0; c < columns; ++c) out[c].push_back(row[c + 1].text);
    return out;
}

struct History {
    std::vector<LotInfo> draws;
    StatPageInput input(std::string lower, std::string upper) const {
        // statRange turns the two issue bounds into the indices of the draws inside them.
        return {draws, statRange(draws, lower, upper), lower, upper, "3D"};
    }
};

// Issues 101-110; the range 105-109 leaves four draws before it and one after.
History smallHistory() {
    History h;
    const char* results[] = {"123", "456", "789", "111", "102", "345", "120", "999", "567", "000"};
    // Issues run from 101 to 110. The index i holds the draw of issue 101+i, with the other fields
    // left empty.
    for (int i = 0; i < 10; ++i) h.draws.push_back({std::to_string(101 + i), "", results[i], ""});
    return h;
}

// The page is dereferenced without a check, so only kinds that build are used here.
StatPage page(int kind, const StatPageInput& in) { return *buildStatPage(kind, in); }

TEST(StatPageMiss, OccurrenceValuesAndBackgrounds) {
    struct Case {
        const char* what;
        int kind;
        int column;
        const char* background;
        std::vector<std::string> values;
    };
    // For "0 anywhere": the range holds 102, 345, 120, 999 and 567. 102 has no earlier 0 among the
    // four draws before it, giving 4. 120 follows 102 with one draw between, giving 1. Rows beyond
    // a column's occurrences show "-".
    const Case cases[] = {
        {"0 anywhere: first with no earlier 0, all 4 earlier draws", 21, 0, "#FFE1FF", {"4", "1"}},
        {"3 anywhere: once in the range", 21, 3, "#FFE1FF", {"4", "-"}},
        {"8 anywhere: only before the range", 21, 8, "#FFE1FF", {"-", "-"}},
        {"hundreds 1: 111 just before the range", 21, 11, "#D2E9FF", {"0", "1"}},
        {"两大一小 counts the draw before the range", 22, 1, "#FFE1FF", {"2", "2", "-", "-"}},
        {"两质一合", 22, 9, "#FFE1FF", {"4", "0", "0", "1"}},
        {"奇偶偶 (奇偶特征)", 22, 14, "#D2E9FF", {"4", "1", "-", "-"}},
        {"ABB never", 23, 0, "#FFE1FF", {"-", "-", "-", "-"}},
        {"三连 includes 102 and 120", 23, 4, "#D2E9FF", {"1", "0", "0", "1"}},
        {"凸组合", 23, 8, "#FFE1FF", {"6", "-", "-", "-"}},
        {"平组合 after 111", 23, 9, "#D2E9FF", {"3", "-", "-", "-"}},
        {"A区", 23, 11, "#FFE1FF", {"0", "1", "-", "-"}},
        {"sum 0 only after the range", 24, 0, "#FFE1FF", {"-", "-"}},
        {"sum 3", 24, 3, "#D2E9FF", {"0", "1"}},
        {"sum 27 with no earlier one: 7 draws", 24, 27, "#D2E9FF", {"7", "-"}},
        {"hundreds odd", 25, 0, "#D2E9FF", {"0", "0", "0", "0", "0"}},
        {"tens odd", 25, 9, "#FFE1FF", {"3", "-", "-", "-", "-"}},
        {"ones odd", 25, 18, "#D2E9FF", {"1", "1", "0", "-", "-"}},
    };
    const History h = smallHistory();
    const StatPageInput in = h.input("105", "109");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The column count comes from the kind's table, so occurrence rows are recognised by their
        // width.
        const std::size_t columns = missTable(c.kind)->columns.size();
        const std::vector<Row> rows = parseRows(page(c.kind, in).rows);
        EXPECT_EQ(occurrenceColumns(rows, columns)[static_cast<std::size_t>(c.column)], c.values);
        const auto first = std::find_if(rows.begin(), rows.end(), [](const Row& r) { return r[0].text == "1"; });
        ASSERT_NE(first, rows.end());
        // The cell at column+1 skips the row-number cell. The background is the one shown on the
        // first occurrence row.
        EXPECT_NE((*first)[static_cast<std::size_t>(c.column) + 1].markup.find(c.background), std::string::npos);
    }
}

// One letter per row: O occurrence, H header, S summary, E explanation.
std::string partsOf(const std::vector<Row>& rows) {
    std::string out;
    for (const Row& row : rows) {
        const std::string& first = row[0].text;
        if (isNumber(first)) out += 'O';
        else if (first == "次数总计" || first == "出现概率(%)" || first == "最大遗漏" || first == "平均遗漏") out += 'S';
        else if (first.starts_with("说明：")) out += 'E';
        else out += 'H';
    }
    return out;
}

TEST(StatPageMiss, CaptionPartsAndExplanation) {
    struct Case {
        int kind;
        const char* caption;
        const char* parts;
        const char* firstLine;
        const char* occurrenceWidth;
        const char* explanationSpan;
    };
    const char* typeLine = "交叉点的数据是每次出现该类型号码的遗漏值。";
    // The part strings show, for example, two occurrence rows before the header on kind 21. Kind
    // 24 opens with a header, and kind 25 has two header rows at each end. Every page has four
    // summary rows and a closing explanation.
    const Case cases[] = {
        {21, "常规遗漏值统计图表（105--109期）", "OOHSSSSE", typeLine, "width=\"25\"", "colspan=\"41\""},
        {22, "奇偶、大小、质合遗漏值统计图表<br>（105--109期）", "OOOOHSSSSE", typeLine, "width=\"25\"",
         "colspan=\"37\""},
        {23, "号码类型遗漏值统计图表（105--109期）", "OOOOHSSSSE", typeLine, "width=\"50\"", "colspan=\"16\""},
        {24, "和值遗漏统计图表（105--109期）", "HOOHSSSSE", "交叉点的数据是每次出现该号码和值的遗漏值。",
         "width=\"25\"", "colspan=\"29\""},
        {25, "定位类型遗漏值统计图表<br>（105--109期）", "HHOOOOOHHSSSSE", typeLine, "width=\"25\"",
         "colspan=\"28\""},
    };
    const History h = smallHistory();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kind);
        const StatPage p = page(c.kind, h.input("105", "109"));
        EXPECT_EQ(p.caption, c.caption);
        const std::vector<Row> rows = parseRows(p.rows);
        EXPECT_EQ(partsOf(rows), c.parts);
        const auto occurrence = std::find_if(rows.begin(), rows.end(), [](const Row& r) { return r[0].text == "1"; });
        ASSERT_NE(occurrence, rows.end());
        // The value width is read from the first value cell of the row labelled 1.
        EXPECT_NE((*occurrence)[1].markup.find(c.occurrenceWidth), std::string::npos);
        // The explanation is the first cell of the last row. Its colspan is the page's full column
        // count.
        const Cell& explanation = rows.back()[0];
        EXPECT_TRUE(explanation.text.starts_with(std::string("说明：") + c.firstLine)) << explanation.text;
        EXPECT_NE(explanation.markup.find(c.explanationSpan), std::string::npos);
    }
}

TEST(StatPageMiss, SummaryRows) {
    struct Case {
        const char* what;
        int kind;
        int column;
        const char* lower;
        const char* upper;
        std::vector<std::string> summary;  // count, share, largest, average
    };
    // For the first case, the misses 4 and 1 give count 2, share 2/5 = 40.0, largest 4 and average
    // 2.5. For the fourth, 102, 345 and 120 all have odd hundreds, so the share is 3/3 = 100.0
    // with no misses. With no occurrence, the average prints as 0 rather than 0.0.
    const Case cases[] = {
        {"two occurrences in five draws", 21, 0, "105", "109", {"2", "40.0", "4", "2.5"}},
        {"one occurrence", 24, 27, "105", "109", {"1", "20.0", "7", "7.0"}},
        {"no occurrence", 21, 8, "105", "109", {"0", "0.0", "0", "0"}},
        {"three in three draws", 25, 0, "105", "107", {"3", "100.0", "0", "0.0"}},
        {"a range without draws", 21, 0, "2", "3", {"0", "0.0", "0", "0"}},
    };
    const History h = smallHistory();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const std::vector<Row> rows = parseRows(page(c.kind, h.input(c.lower, c.upper)).rows);
        const std::string parts = partsOf(rows);
        std::vector<std::string> summary;
        // The walk takes the consecutive run of summary rows that starts at the first S.
        for (std::size_t r = parts.find('S'); r < parts.size() && parts[r] == 'S'; ++r) {
            // Summary values are coloured #000080.
            EXPECT_NE(rows[r][static_cast<std::size_t>(c.column) + 1].markup.find("#000080"), std::string::npos);
            summary.push_back(rows[r][static_cast<std::size_t>(c.column) + 1].text);
        }
        EXPECT_EQ(summary, c.summary);
    }
}

// Per column, the cells of every occurrence row the direct way: for each
// range draw satisfying the column, count back to the previous satisfying
// draw.
std::vector<std::vector<std::string>> directCount(const StatPageInput& in, const MissPageTable& t) {
    const auto satisfies = [&](const MissColumn& c, int i) {
        // A result that codeNumber rejects gives a negative number and never satisfies a column.
        const int n = number::codeNumber(in.all[static_cast<std::size_t>(i)].result);
        return n >= 0 && c.satisfies(number::Digits::of(n));
    };
    std::vector<std::vector<std::string>> columns;
    std::size_t rows = 0;
    for (const MissColumn& c : t.columns) {
        std::vector<std::string> values;
        for (int i : in.range) {
            if (!satisfies(c, i)) continue;
            int missed = 0;
            // With no earlier satisfying draw, the count runs back to the first loaded draw. A
            // first occurrence therefore counts every draw before it.
            for (int j = i - 1; j >= 0 && !satisfies(c, j); --j) ++missed;
            values.push_back(std::to_string(missed));
        }
        // The page has as many occurrence rows as the busiest column has occurrences, and shorter
        // columns are padded with "-".
        rows = std::max(rows, values.size());
        columns.push_back(values);
    }
    for (auto& values : columns) values.resize(rows, "-");
    return columns;
}

TEST(StatPageMiss, OnePassEqualsDirectCountOverRandomHistory) {
    History h;
    // The fixed seed keeps the random history the same on every run.
    std::mt19937 random(20261213);
    std::uniform_int_distribution<int> code(0, 999);
    for (int i = 0; i < 300; ++i) h.draws.push_back({std::to_string(1000 + i), "", number::codeText(code(random)), ""});
    // Issues run from 1000 to 1299, so the range is indices 100 to 249, with 100 draws before it
    // and 50 after.
    const StatPageInput in = h.input("1100", "1249");
    for (int kind = 21; kind <= 25; ++kind) {
        SCOPED_TRACE(kind);
        const MissPageTable t = *missTable(kind);
        const auto expected = directCount(in, t);
        EXPECT_EQ(occurrenceColumns(parseRows(page(kind, in).rows), t.columns.size()), expected);
    }
}

}  // namespace
}  // namespace cf::analysis
