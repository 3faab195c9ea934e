// The value tables 12, 13, 14, 18 and the pair pages 31-33, read back from
// their markup.

#include <gtest/gtest.h>

#include <cstdio>
#include <set>
#include <string>
#include <vector>

#include "analysis/stat_pages.h"
#include "support/cell_styles.h"

namespace {

using cf::analysis::LotInfo;
using cf::analysis::StatPageInput;

struct Cell {
    std::string markup;  // the whole <td ...>...</td>
    std::string text;    // without tags
};
using Row = std::vector<Cell>;

// The '<' sets inTag before the append test and the '>' clears it only after, so both brackets are
// left out.
std::string withoutTags(const std::string& markup) {
    std::string text;
    bool inTag = false;
    for (char c : markup) {
        if (c == '<') inTag = true;
        if (!inTag) text += c;
        if (c == '>') inTag = false;
    }
    return text;
}

// Cells read with their classes written out as attributes and tags.
std::vector<Row> parseRows(const std::string& page) {
    const std::string html = cf::test::inlineCellStyles(page);
    std::vector<Row> rows;
    // The search restarts from the previous row's </tr>, where at is set at the end of each row.
    for (std::size_t at = html.find("<tr>"); at != std::string::npos; at = html.find("<tr>", at)) {
        const std::size_t end = html.find("</tr>", at);
        rows.emplace_back();
        for (std::size_t td = html.find("<td", at); td < end; td = html.find("<td", td)) {
            // Adding 5 keeps the closing </td> in the markup, and the next search starts after it.
            const std::size_t close = html.find("</td>", td) + 5;
            const std::string markup = html.substr(td, close - td);
            // The text is taken after the opening tag's '>', and the trailing </td> is stripped as
            // a tag.
            rows.back().push_back({markup, withoutTags(markup.substr(markup.find('>') + 1))});
            td = close;
        }
        at = end;
    }
    return rows;
}

bool hasColour(const Cell& cell, const std::string& colour) {
    // This matches the color attribute that inlineCellStyles writes in place of a class.
    return cell.markup.find("color=\"" + colour + "\"") != std::string::npos;
}

std::size_t columnOf(const Row& header, const std::string& text) {
    for (std::size_t c = 0; c < header.size(); ++c)
        if (header[c].text == text) return c;
    // Column 0 is returned after recording the failure, so the calling test goes on.
    ADD_FAILURE() << "no column " << text;
    return 0;
}

const Row& rowOf(const std::vector<Row>& rows, const std::string& first) {
    for (const auto& row : rows)
        if (!row.empty() && row[0].text == first) return row;
    ADD_FAILURE() << "no row " << first;
    // A static row of 30 empty cells is returned on failure so that callers can still index it
    // without going out of range.
    static const Row none(30);
    return none;
}

// Loaded draws 2024001.. holding the results; the range starts at `firstInRange`.
struct History {
    std::vector<LotInfo> all;

    explicit History(const std::vector<std::string>& results) {
        for (std::size_t i = 0; i < results.size(); ++i) {
            char issue[16];
            // The %03d format gives issues 2024001, 2024002 and so on.
            std::snprintf(issue, sizeof issue, "2024%03d", static_cast<int>(i + 1));
            all.push_back({issue, "", results[i], ""});
        }
    }
    StatPageInput input(std::size_t firstInRange, std::size_t lastInRange) const {
        // The bounds are the issues at the two indices, and statRange then fills in the range.
        StatPageInput in{all, {}, all[firstInRange].issue, all[lastInRange].issue, "测试"};
        in.range = cf::analysis::statRange(all, in.lower, in.upper);
        return in;
    }
    // Both bounds lie after every loaded issue, so the range stays empty.
    StatPageInput emptyRange() const { return {all, {}, "2099001", "2099002", "测试"}; }
};

// The range 2024004-2024006 follows three draws; 0 was never drawn before it.
const History& smallHistory() {
    // The history is built once and shared by the tests.
    static const History h({"123", "456", "789", "370", "222", "469", "370"});
    return h;
}

TEST(CommonDataPage, HistoryValuesLookBeforeTheRangeAndTheAverageDividesByTheRange) {
    const auto rows = parseRows(cf::analysis::commonDataPage(smallHistory().input(3, 5)).rows);
    ASSERT_EQ(rows.size(), 6u);  // header, three draws, header, averages
    const Row& header = rows[0];
    ASSERT_EQ(header.size(), 22u);
    // The second header repeats the first one's column texts.
    EXPECT_EQ(rows[4][5].text, header[5].text);
    struct Case {
        const char* issue;
        const char* column;
        const char* value;
    };
    const Case cases[] = {
        // 370 against 789 just before the range: 7 inherited, 合值 0 against 4.
        {"2024004", "遗传值", "1"},
        {"2024004", "合值跨度", "4"},
        // 3 missed 2 draws, 7 none, 0 every one of the 3 earlier draws.
        {"2024004", "遗漏总值", "5"},
        {"2024004", "和奇数", "-"},
        {"2024004", "和偶数", "10"},
        {"2024005", "遗传值", "0"},
        {"2024005", "遗漏总值", "9"},  // 2 missed 3 draws, three times
        {"2024005", "合值跨度", "6"},
        {"2024006", "遗漏总值", "8"},
        {"2024006", "和奇数", "19"},
        {"2024006", "和偶数", "-"},
        {"2024006", "百减十", "2"},
        {"2024006", "十减个", "3"},
        {"2024006", "百减个", "5"},
        {"平　均　值", "遗传值", "0.3"},
        {"平　均　值", "遗漏总值", "7.3"},
        {"平　均　值", "和奇数", "6.3"},  // 19 / 3, the hidden values left out
        {"平　均　值", "和偶数", "5.3"},
        {"平　均　值", "合值跨度", "4.3"},
    };
    // The averages divide by the three range draws. 遗漏总值 gives (5+9+8)/3 = 7.3, and 合值跨度 gives
    // (4+6+3)/3 = 4.3, where 469 against 222 is 9 against 6. 和偶数 gives (10+6)/3 = 5.3.
    for (const auto& c : cases) {
        const Row& row = rowOf(rows, c.issue);
        const bool averages = std::string(c.issue) == "平　均　值";
        // The average label spans the issue and result columns.
        const std::size_t column = columnOf(header, c.column) - (averages ? 1 : 0);
        ASSERT_LT(column, row.size()) << c.issue << " " << c.column;
        EXPECT_EQ(row[column].text, c.value) << c.issue << " " << c.column;
        // Draw values are red and averages blue.
        EXPECT_TRUE(hasColour(row[column], averages ? "#0000FF" : "#FF0000")) << c.issue << " " << c.column;
    }
}

TEST(CommonDataPage, AnEmptyRangeShowsTheHeadersAndZeroAverages) {
    for (auto build : {&cf::analysis::commonDataPage, &cf::analysis::sumDataPage}) {
        const auto rows = parseRows(build(smallHistory().emptyRange()).rows);
        // With an empty range, only the two header rows and the averages row remain. Every average
        // after the label is 0.0.
        ASSERT_EQ(rows.size(), 3u);
        for (std::size_t c = 1; c < rows[2].size(); ++c) EXPECT_EQ(rows[2][c].text, "0.0");
    }
}

TEST(SumDataPage, ValuesOfAResult) {
    const auto rows = parseRows(cf::analysis::sumDataPage(smallHistory().input(3, 3)).rows);
    // Four rows: header, the one draw, header and averages.
    ASSERT_EQ(rows.size(), 4u);
    ASSERT_EQ(rows[0].size(), 19u);
    const Row& row = rowOf(rows, "2024004");  // 370
    // 位积和 + 反位积和 is four times 和值, so 平均位积和 never meets a half.
    const std::pair<const char*, const char*> cases[] = {
        {"和值", "10"},    {"积尾和", "1"},   {"位积和", "17"},      {"反位积和", "23"},  {"平均位积和", "20"},
        {"百加十", "10"},  {"十加个", "7"},   {"百加个", "3"},       {"奇码和", "10"},    {"偶码和", "0"},
        {"大码和", "7"},   {"小码和", "3"},   {"除3余数和", "1"},    {"除7余数和", "3"},
    };
    // For 370: 和值 3+7+0 = 10, 位积和 3·1+7·2+0·3 = 17 and 反位积和 3·3+7·2+0·1 = 23. Their sum, 40,
    // halves to 20.
    for (const auto& [column, value] : cases) EXPECT_EQ(row[columnOf(rows[0], column)].text, value) << column;
}

TEST(DrawnCodesPage, ListsEveryCodeOnceTheDrawnOnesFirstByFallingCount) {
    const auto rows = parseRows(cf::analysis::drawnCodesPage(smallHistory().input(3, 6)).rows);
    // The rows are a header, all 1000 codes and a closing header. The range 2024004-2024007 holds
    // 370, 222, 469 and 370.
    ASSERT_EQ(rows.size(), 1002u);
    EXPECT_EQ(rows.front()[0].text, "序号");
    EXPECT_EQ(rows.back()[0].text, "序号");
    // 370 twice, then 222 and 469 once by ascending code, then 000 upwards.
    const std::vector<std::pair<std::string, std::string>> first = {
        {"370", "2"}, {"222", "1"}, {"469", "1"}, {"000", "0"}, {"001", "0"}};
    for (std::size_t i = 0; i < first.size(); ++i) {
        const Row& row = rows[i + 1];
        EXPECT_EQ(row[0].text, std::to_string(i + 1));
        EXPECT_EQ(row[1].text, first[i].first);
        EXPECT_EQ(row[2].text, first[i].second);
        EXPECT_TRUE(hasColour(row[1], "#FF0000") && hasColour(row[2], "#0000FF") && hasColour(row[3], "#FF0000"));
    }
    std::set<std::string> codes;
    // Each code row's number equals its position, and the 1000 codes are all distinct.
    for (std::size_t i = 1; i + 1 < rows.size(); ++i) {
        EXPECT_EQ(rows[i][0].text, std::to_string(i));
        codes.insert(rows[i][1].text);
    }
    EXPECT_EQ(codes.size(), 1000u);
    // Undrawn codes follow in ascending order, so 999, never drawn, ends the list.
    EXPECT_EQ(rows[1000][1].text, "999");
}

TEST(FeaturePage, WrapsOddBigAndPrimeInRed) {
    const auto rows = parseRows(cf::analysis::featurePage(smallHistory().input(3, 3)).rows);
    ASSERT_EQ(rows.size(), 3u);
    const Row& row = rowOf(rows, "2024004");  // 370
    const std::string red = "<font color=\"#FF0000\">";
    struct Case {
        std::size_t column;
        const char* text;
        const char* marked;
        int times;
    };
    const Case cases[] = {
        {2, "奇奇偶", "奇", 2},
        {3, "小大小", "大", 1},
        {4, "质质合", "质", 2},
        {5, "010", "", 0},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(row[c.column].text, c.text);
        int wrapped = 0;
        const std::string mark = red + c.marked + "</font>";
        // Every red font tag must enclose exactly the marked character. The count is checked
        // against the number of marked characters in the text.
        for (auto at = row[c.column].markup.find(red); at != std::string::npos;
             at = row[c.column].markup.find(red, at + 1)) {
            EXPECT_EQ(row[c.column].markup.compare(at, mark.size(), mark), 0) << c.text;
            ++wrapped;
        }
        EXPECT_EQ(wrapped, c.times) << c.text;
    }
}

TEST(PairRelationPage, APairSeenOnceIsRedOverAHundredDrawsAndBlueOverMore) {
    struct Case {
        std::size_t draws;
        const char* colour;
        bool bold;
    };
    // The same single sighting is red and bold over 100 draws, but plain blue over 101.
    for (const auto& c : {Case{100, "#FF0000", true}, Case{101, "#0000FF", false}}) {
        std::vector<std::string> results(c.draws, "000");
        // Every other draw is 000, so only the first draw pairs hundreds 1 with tens 2.
        results[0] = "125";  // 百位1 with 十位2 once
        const History history(results);
        const auto page = cf::analysis::pairRelationPage(history.input(0, c.draws - 1), 0, 1);
        EXPECT_EQ(page.caption, "百位与十位号码生克统计图表<br>（2024001--2024" +
                                    std::string(c.draws == 100 ? "100" : "101") + "期）");
        const auto rows = parseRows(page.rows);
        // The rows are a header, one row per digit 0-9 and an explanation row.
        ASSERT_EQ(rows.size(), 12u);
        // Column 0 is the row label, so 十位2 sits in column 3.
        EXPECT_EQ(rows[0][3].text, "十位2");
        EXPECT_TRUE(rows[0][3].markup.find("#EFEFEF") != std::string::npos);
        const Cell& seenOnce = rowOf(rows, "百位1")[3];
        EXPECT_EQ(seenOnce.text, "1");
        EXPECT_TRUE(hasColour(seenOnce, c.colour)) << c.draws;
        EXPECT_EQ(seenOnce.markup.find("<b>") != std::string::npos, c.bold) << c.draws;
        // 百位0 with 十位0 is seen in every draw but the first, and is red.
        EXPECT_TRUE(hasColour(rowOf(rows, "百位0")[1], "#FF0000"));  // 000 all the other times
        EXPECT_EQ(rows.back()[0].text, "说明：");
    }
}

TEST(PairRelationPage, AnEmptyRangeShowsBlueZeros) {
    // Positions 1 and 2 give a page whose rows are labelled 十位. With no draws, every one of the
    // 100 cells is a blue 0.
    const auto rows = parseRows(cf::analysis::pairRelationPage(smallHistory().emptyRange(), 1, 2).rows);
    ASSERT_EQ(rows.size(), 12u);
    EXPECT_EQ(rows[1][0].text, "十位0");
    for (std::size_t r = 1; r <= 10; ++r)
        for (std::size_t c = 1; c <= 10; ++c) {
            EXPECT_EQ(rows[r][c].text, "0");
            EXPECT_TRUE(hasColour(rows[r][c], "#0000FF"));
        }
}

}  // namespace
