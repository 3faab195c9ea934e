// The trend pages 11, 15, 16 and 17 over a small history: hit colours and
// pictures by shape and run, miss counters, the number cells and the headers.

#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <vector>

#include "analysis/stat_pages.h"
#include "support/cell_styles.h"

namespace cf::analysis {
namespace {

// Two draws before the range, then eight range draws chosen for their runs:
// 5 runs down the hundreds (and the whole result) in rows 2-4, 0-1-2 runs
// diagonally in rows 4-6, and 8-9 in rows 2-3 must not continue to 0 in row 4.
const std::vector<LotInfo>& history() {
    static const std::vector<LotInfo> draws = {
        {"2004282", "", "901", ""}, {"2004283", "", "345", ""},                                  // before the range
        {"2004284", "", "777", ""}, {"2004285", "456", "123", ""}, {"2004286", "", "558", ""},  // rows 0-2
        {"2004287", "", "569", ""}, {"2004288", "", "508", ""},    {"2004289", "", "149", ""},  // rows 3-5
        {"2004290", "", "266", ""}, {"2004291", "", "626", ""},                                 // rows 6-7
    };
    return draws;
}

StatPageInput input() {
    return {history(), statRange(history(), "2004284", "2004291"), "2004284", "2004291", "3D"};
}

// Just enough of the markup: the attributes and the body of each cell.
struct Cell {
    std::string attributes, body;

    std::string attribute(const std::string& name) const { return valueOf(attributes, name); }
    std::string font() const { return valueOf(body, "color"); }
    bool bold() const { return body.find("<b>") != std::string::npos; }
    std::string text() const {
        std::string out;
        bool inTag = false;
        for (char c : body) {
            if (c == '<' || c == '>') inTag = c == '<';
            else if (!inTag) out += c;
        }
        return out;
    }
    // "pic:Red/5" for a picture, "5 on #FF0000" for a cell with a
    // background, "21 in #0000FF" for coloured text.
    std::string describe() const {
        const std::string src = valueOf(body, "src");
        if (!src.empty()) return "pic:" + src.substr(9, src.size() - 13);
        if (!attribute("bgcolor").empty()) return text() + " on " + attribute("bgcolor");
        return font().empty() ? text() : text() + " in " + font();
    }

    static std::string valueOf(const std::string& markup, const std::string& name) {
        const std::size_t at = markup.find(" " + name + "=\"");
        if (at == std::string::npos) return {};
        const std::size_t from = at + name.size() + 3;
        return markup.substr(from, markup.find('"', from) - from);
    }
};
using Row = std::vector<Cell>;

// Cells read with their classes written out as attributes and tags.
std::vector<Row> parseRows(const std::string& page) {
    const std::string rows = cf::test::inlineCellStyles(page);
    std::vector<Row> out;
    for (std::size_t at = rows.find("<tr>"); at != std::string::npos; at = rows.find("<tr>", at + 4)) {
        const std::string row = rows.substr(at, rows.find("</tr>", at) - at);
        Row cells;
        for (std::size_t td = row.find("<td"); td != std::string::npos; td = row.find("<td", td + 3)) {
            const std::size_t open = row.find('>', td);
            const std::size_t close = row.find("</td>", open);
            cells.push_back({row.substr(td + 3, open - td - 3), row.substr(open + 1, close - open - 1)});
        }
        out.push_back(cells);
    }
    return out;
}

struct Expect {
    int row, column;
    const char* cell;
};

void expectCells(const std::vector<Row>& rows, std::initializer_list<Expect> cases) {
    for (const Expect& e : cases)
        EXPECT_EQ(rows.at(static_cast<std::size_t>(e.row)).at(static_cast<std::size_t>(e.column)).describe(), e.cell)
            << "row " << e.row << ", column " << e.column;
}

std::vector<std::string> column(const std::vector<Row>& rows, int c) {
    std::vector<std::string> out;
    for (const Row& row : rows) out.push_back(row.at(static_cast<std::size_t>(c)).describe());
    return out;
}

// Kind 11 columns: label, result, 0-9 from 2, hundreds 12, tens 22, ones 32,
// 和值 42, odd:even 43, big:small 44, 重号 45, 合值 from 46.
TEST(CommonTrendPage, HitColoursByShapeAndRun) {
    const auto rows = parseRows(commonTrendPage(input()).rows);
    expectCells(rows, {
        {0, 2 + 7, "7 on #FF00FF"},   // 豹子
        {1, 2 + 1, "1 on #FF0000"},   // 三连: every digit takes the run colour
        {1, 2 + 3, "3 on #FF0000"},
        {2, 2 + 5, "5 on #FF7979"},   // 组三, pair digit in a vertical run
        {2, 2 + 8, "8 on #000000"},
        {3, 2 + 5, "5 on #FF0000"},   // other digit in the vertical run
        {3, 2 + 9, "9 on #000000"},   // 8-9 does not wrap round to the 0 below
        {4, 2 + 0, "0 on #FF0000"},   // 0-1-2 diagonal
        {5, 2 + 1, "1 on #FF0000"},
        {5, 2 + 4, "4 on #000000"},
        {6, 2 + 6, "6 on #8484FF"},   // 组三 without run
        {6, 2 + 2, "2 on #FF0000"},
        {0, 12 + 7, "7 on #008000"},  // hundreds
        {2, 12 + 5, "5 on #FF0000"},
        {3, 22 + 6, "6 on #0000FF"},  // tens
        {3, 32 + 9, "9 on #008000"},  // ones
        {0, 46 + 1, "1 on #0000FF"},  // 合值
        {0, 2 + 0, "1 on #FFECEC"},   // counter backgrounds
        {0, 12 + 0, "1 on #F0F0FF"},
        {0, 22 + 0, "1 on #FFECEC"},
        {0, 32 + 0, "1 on #F0F0FF"},
        {0, 46 + 0, "1 on #F0F0FF"},
        {0, 42, "21 in #0000FF"},
        {0, 43, "3:0 in #FF0000"},
        {1, 43, "2:1 in #FF0000"},
        {1, 44, "0:3 in #0000FF"},
    });
    const Cell& hit = rows[0][2 + 7];
    EXPECT_EQ(hit.font(), "#FFFFFF");
    EXPECT_TRUE(hit.bold());
    const Cell& counter = rows[0][2];
    EXPECT_EQ(counter.font(), "#949392");
    EXPECT_FALSE(counter.bold());
}

TEST(CommonTrendPage, LabelsRepeatsAndCounters) {
    const auto rows = parseRows(commonTrendPage(input()).rows);
    ASSERT_EQ(rows.size(), 8u);  // the header is the template's
    EXPECT_EQ(column(rows, 0), (std::vector<std::string>{"2004284", "2004285/001", "2004286/002", "2004287/003",
                                                         "2004288/004", "2004289/005", "2004290/006", "2004291/007"}));
    EXPECT_EQ(column(rows, 45), (std::vector<std::string>{"0 in #FF0000", "0 in #FF0000", "0 in #FF0000",
                                                          "1 in #FF0000", "1 in #FF0000", "0 in #FF0000",
                                                          "0 in #FF0000", "3 in #FF0000"}));
    EXPECT_EQ(column(rows, 2 + 0), (std::vector<std::string>{"1 on #FFECEC", "2 on #FFECEC", "3 on #FFECEC",
                                                             "4 on #FFECEC", "0 on #FF0000", "1 on #FFECEC",
                                                             "2 on #FFECEC", "3 on #FFECEC"}));
}

TEST(TrendPages, RowShapeAndCellSizes) {
    const StatPageInput in = input();
    struct Case {
        const char* what;
        StatPage page;
        std::size_t cells;
        int firstSized;  // the cells before are issue, trial and result
    };
    const Case cases[] = {{"11", commonTrendPage(in), 56, 2},
                          {"15", commonTrendPage2(in), 37, 3},
                          {"16", positionTrendPage(in), 45, 3},
                          {"17", commonTrendPage3(in), 42, 2}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const auto rows = parseRows(c.page.rows);
        const Row& row = rows.at(rows.size() == 12 ? 2 : 0);
        ASSERT_EQ(row.size(), c.cells);
        EXPECT_EQ(row[0].attribute("width"), "53");
        EXPECT_NE(row[0].attributes.find("nowrap"), std::string::npos);
        EXPECT_TRUE(row[0].bold());
        const Cell& result = row[static_cast<std::size_t>(c.firstSized - 1)];
        EXPECT_EQ(result.text(), "777");
        EXPECT_EQ(result.attribute("width"), "30");
        EXPECT_TRUE(result.bold());
        for (std::size_t i = static_cast<std::size_t>(c.firstSized); i < row.size(); ++i)
            EXPECT_EQ(row[i].attribute("width") + "x" + row[i].attribute("height"), "20x12") << "cell " << i;
    }
    EXPECT_EQ(commonTrendPage(in).caption, "常规走势图");
    EXPECT_EQ(commonTrendPage2(in).caption, "3D—常规走势图");
    EXPECT_EQ(positionTrendPage(in).caption, "3D—开奖号码走势图");
    EXPECT_EQ(commonTrendPage3(in).caption, "3D—常规号码走势图");
}

// Kind 15 columns: label, trial, result, 0-9 from 3, 和值 13, 重号 16,
// 合值 from 17, 平均值 from 27.
TEST(CommonTrendPage2, PicturesByShapeAndRun) {
    const auto rows = parseRows(commonTrendPage2(input()).rows);
    expectCells(rows, {
        {0, 1, "－"},
        {1, 1, "456"},
        {0, 3 + 7, "pic:Red_Blank/7"},  // 豹子
        {2, 3 + 5, "pic:Red_Blank/5"},  // pair digit in a run
        {6, 3 + 6, "pic:Red/6"},        // pair digit, no run
        {1, 3 + 1, "pic:Red/1"},        // 三连
        {6, 3 + 2, "pic:Red/2"},        // diagonal run
        {2, 3 + 8, "pic:black/8"},
        {0, 3 + 0, "1 on #FFFFFF"},
        {0, 13, "21 in #0000FF"},
        {7, 16, "3 in #FF0000"},
        {0, 17 + 1, "pic:Green/1"},
        {0, 27 + 7, "pic:Brown/7"},
        {1, 27 + 2, "pic:Brown/2"},
        {1, 27 + 7, "1 on #FFFFFF"},
    });
}

// Kind 16 columns: label, trial, result, hundreds from 3, tens 13, ones 23,
// 和值 33, routes of hundreds 36, tens 39, ones 42. Before the range: "901",
// then "345".
TEST(PositionTrendPage, CountersCarryOverFromBeforeTheRange) {
    const auto rows = parseRows(positionTrendPage(input()).rows);
    ASSERT_EQ(rows.size(), 8u);
    expectCells(rows, {
        {0, 3 + 3, "1 on #FFFFFF"},  // hit by the draw just before
        {0, 3 + 9, "2 on #FFFFFF"},
        {0, 3 + 0, "3 on #FFFFFF"},  // never hit: both earlier draws count
        {0, 3 + 7, "pic:Green/7"},
        {0, 13 + 4, "1 on #FFFFFF"},
        {0, 13 + 0, "2 on #FFFFFF"},
        {0, 13 + 7, "pic:Brown/7"},
        {0, 23 + 5, "1 on #FFFFFF"},
        {0, 23 + 1, "2 on #FFFFFF"},
        {0, 36 + 0, "1 on #FFFFFF"},
        {0, 36 + 1, "pic:Brown/1"},
        {0, 36 + 2, "3 on #FFFFFF"},
        {0, 39 + 0, "2 on #FFFFFF"},
        {0, 39 + 1, "pic:Green/1"},
        {0, 42 + 0, "3 on #FFFFFF"},
        {0, 42 + 2, "1 on #FFFFFF"},
        {1, 3 + 3, "2 on #FFFFFF"},  // and count on from there
        {1, 3 + 7, "1 on #FFFFFF"},
        {2, 3 + 5, "pic:Red/5"},     // hundreds run
        {0, 33, "21 in #0000FF"},
    });
}

// Kind 17 columns: issue, result, 0-9 from 2, hundreds 12, tens 22, ones 32.
TEST(CommonTrendPage3, ShapeColoursRunsAndHeaders) {
    const auto rows = parseRows(commonTrendPage3(input()).rows);
    ASSERT_EQ(rows.size(), 12u);
    const auto titles = [](const Row& row) {
        std::string out;
        for (const Cell& c : row) out += c.text() + (c.attribute("rowspan") + c.attribute("colspan")) + " ";
        return out;
    };
    const std::string groups = "0-9号码分布图10 百位号码分布图10 十位号码分布图10 个位号码分布图10 ";
    std::string digits;
    for (int i = 0; i < 40; ++i) digits += std::to_string(i % 10) + " ";
    EXPECT_EQ(titles(rows[0]), "期号2 中奖号码2 " + groups);
    EXPECT_EQ(titles(rows[1]), digits);
    EXPECT_EQ(titles(rows[10]), "期号2 中奖号码2 " + digits);
    EXPECT_EQ(titles(rows[11]), groups);
    expectCells(rows, {
        {2, 0, "2004284"},
        {3, 0, "2004285"},  // no running number here
        {2, 1, "777 in #FF6FA8"},
        {4, 1, "558 in #FF00FF"},
        {3, 1, "123 in #0000FF"},
        {7, 1, "149 in #000000"},
        {2, 2 + 7, "7 on #8484FF"},   // drawn three times
        {3, 2 + 1, "1 on #000000"},   // 三连 alone is no run here
        {4, 2 + 5, "5 on #FF0000"},
        {8, 2 + 6, "6 on #8484FF"},
        {2, 2 + 0, "1 on #F0F0FF"},
        {4, 12 + 5, "5 on #FF0000"},
        {2, 12 + 7, "7 on #000000"},
        {2, 12 + 0, "1 on #FFECEC"},
        {2, 22 + 0, "1 on #F0F0FF"},
        {2, 32 + 0, "1 on #FFECEC"},
    });
}

TEST(TrendPages, EmptyRange) {
    StatPageInput in = input();
    in.range.clear();
    EXPECT_EQ(commonTrendPage(in).rows, "");
    EXPECT_EQ(positionTrendPage(in).rows, "");
    EXPECT_EQ(parseRows(commonTrendPage3(in).rows).size(), 4u);
}

}  // namespace
}  // namespace cf::analysis
