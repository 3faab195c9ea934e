/*
 * Tests GridTable, a table of text cells with colour, weight, size and row or column spans, and
 * its export to HTML, RTF, text and Excel files chosen by extension. Cells under a span stay in
 * the rows as empty placeholders: coverage marks them, HTML leaves them out, and RTF writes them
 * as merged cells. The tables built for common query and follow statistics are also checked.
 */
#include "app/grid_export.h"

#include <gtest/gtest.h>

#include "app/query_stat_grid.h"
#include "base/gbk.h"
#include "support/temp_dir.h"

namespace cf::app {
namespace {

// A title over three columns, a header cell spanning two rows beside a
// header spanning two columns, and one result row.
GridTable sampleTable() {
    GridTable t;
    t.rows = {
        {{.text = "标题", .color = CellColor::Maroon, .bold = true, .large = true, .colSpan = 3}, {}, {}},
        {{.text = "序号", .rowSpan = 2}, {.text = "号码<&>", .colSpan = 2}, {}},
        {{}, {.text = "百"}, {.text = "十"}},
        {{.text = "1"}, {.text = "5", .color = CellColor::Red}, {.text = "7"}},
    };
    t.headerRows = 3;
    // Only two widths for three columns, so the third falls back to kDefaultWidth.
    t.widths = {40, 80};
    return t;
}

TEST(GridTable, CoverageMarksTheCellsUnderSpans) {
    // Row 0's title covers columns 1 and 2, 号码 covers row 1 column 2, and 序号 covers row 2 column
    // 0.
    const auto covered = sampleTable().coverage();
    const std::vector<std::vector<bool>> expected{
        {false, true, true}, {false, false, true}, {true, false, false}, {false, false, false}};
    EXPECT_EQ(covered, expected);
    EXPECT_EQ(sampleTable().width(2), GridTable::kDefaultWidth);
}

TEST(GridFileKind, ByExtensionOldNamesIncluded) {
    const std::pair<const char*, GridFileKind> cases[] = {
        {"a.txt", GridFileKind::Text},  {"a.TXT", GridFileKind::Text},   {"a.xlsx", GridFileKind::Excel},
        {"a.xls", GridFileKind::Excel}, {"a.rtf", GridFileKind::Word},   {"a.doc", GridFileKind::Word},
        {"a.html", GridFileKind::Html}, {"a.htm", GridFileKind::Html},   {"a.dat", GridFileKind::Excel},
    };
    // Case is ignored, and an extension outside the known ones, such as .dat, gives Excel.
    for (const auto& [name, kind] : cases) EXPECT_EQ(gridFileKind(name), kind) << name;
}

TEST(GridHtml, SpansColoursAndEscapes) {
    const std::string html = gridHtml(sampleTable(), "标题");
    EXPECT_NE(html.find("<th colspan=\"3\" style=\"color:#800000;font-weight:bold;font-size:12pt;\">标题</th>"),
              std::string::npos);
    EXPECT_NE(html.find("<tr><th rowspan=\"2\">序号</th><th colspan=\"2\">号码&lt;&amp;&gt;</th></tr>"),
              std::string::npos);
    EXPECT_NE(html.find("<tr><th>百</th><th>十</th></tr>"), std::string::npos);  // the covered cell left out
    EXPECT_NE(html.find("<tr><td>1</td><td style=\"color:#ff0000;\">5</td><td>7</td></tr>"), std::string::npos);
    EXPECT_NE(html.find("<col style=\"width:80px\">"), std::string::npos);
}

TEST(GridRtf, MergedCellsAndColours) {
    const std::string rtf = gridRtf(sampleTable());
    auto count = [&](std::string_view what) {
        std::size_t n = 0;
        for (auto at = rtf.find(what); at != std::string::npos; at = rtf.find(what, at + 1)) ++n;
        return n;
    };
    // \clmgf starts a horizontal merge and \clmrg continues it; \clvmgf and \clvmrg do the same
    // vertically for 序号 and the cell under it.
    EXPECT_EQ(count("\\clmgf"), 2u);   // the title and 号码
    EXPECT_EQ(count("\\clmrg"), 3u);   // two under the title, one under 号码
    EXPECT_EQ(count("\\clvmgf"), 1u);  // 序号
    EXPECT_EQ(count("\\clvmrg"), 1u);
    EXPECT_EQ(count("\\row"), 4u);
    EXPECT_EQ(count("\\cell "), 12u);  // every cell, covered ones included
    EXPECT_NE(rtf.find("{\\cf1 5}"), std::string::npos);
    EXPECT_NE(rtf.find("{\\cf4\\b\\fs24 \\u26631?\\u-26472?}"), std::string::npos);  // 标题, the second past 0x7FFF
    EXPECT_NE(rtf.find("\\u21495?\\u30721?<&>"), std::string::npos);             // 号码<&>
}

TEST(GridFiles, EachKindWritesItsFile) {
    test::TempDir dir;
    const GridTable table = sampleTable();
    ASSERT_TRUE(saveQueryStatGrid(dir / "g.xlsx", table, "标题"));
    // An xlsx file is a zip archive, which starts with these four bytes.
    EXPECT_TRUE(test::readBytes(dir / "g.xlsx").starts_with("PK\x03\x04"));
    ASSERT_TRUE(saveQueryStatGrid(dir / "g.doc", table, "标题"));
    EXPECT_EQ(test::readBytes(dir / "g.doc"), gridRtf(table));
    ASSERT_TRUE(saveQueryStatGrid(dir / "g.html", table, "标题"));
    EXPECT_EQ(test::readBytes(dir / "g.html"), gridHtml(table, "标题"));
    // The text leaves out row 0 and pads every cell to 13 GBK bytes.
    ASSERT_TRUE(saveQueryStatGrid(dir / "g.txt", table, "标题"));
    const std::string text = base::gbkToUtf8(test::readBytes(dir / "g.txt"));
    // 序号 is four GBK bytes, so nine spaces pad it to 13; the cell 1 takes twelve.
    EXPECT_TRUE(text.starts_with("序号         号码<&>\r\n")) << text;
    EXPECT_NE(text.find("\r\n1            5            7\r\n"), std::string::npos) << text;
    EXPECT_EQ(text.find("标题"), std::string::npos);
}

TEST(QueryStatGrid, CommonQueryHeaderSpansAndColours) {
    const std::vector<number::Draw> draws{{"90119001", "123", "", "2009-01-19 10:00:00"}};
    analysis::CommonQueryResult result;
    result.scope = analysis::makeScope(draws, {"90119001", "90119001"}).scope;
    result.rows.push_back({1, 0, 4});
    const GridTable t = commonQueryGrid(result);
    ASSERT_EQ(t.rows.size(), 3u);
    // 14 columns: columns 0 and 1, three digit places at 2 to 4, 遗漏值 at 5, and eight 下期指标 columns
    // at 6 to 13.
    ASSERT_EQ(t.columnCount(), 14);
    EXPECT_EQ(t.rows[0][0].rowSpan, 2);   // 序号
    EXPECT_EQ(t.rows[0][2].colSpan, 3);   // 开奖号码 over 百 十 个
    EXPECT_EQ(t.rows[0][5].rowSpan, 2);   // 遗漏值
    EXPECT_EQ(t.rows[0][6].colSpan, 8);   // 下期指标
    EXPECT_EQ(t.rows[1][2].text, "百");
    // Row 2 is the data row: the digit 2 of 123 sits in column 3, and the value 4 from the row's
    // third field sits in column 5.
    EXPECT_EQ(t.rows[2][3].text, "2");
    EXPECT_EQ(t.rows[2][3].color, CellColor::Magenta);
    EXPECT_EQ(t.rows[2][5].text, "4");
    EXPECT_EQ(t.rows[2][5].color, CellColor::Blue);
    EXPECT_TRUE(t.rows[2][5].bold);
}

TEST(QueryStatGrid, FollowMarksFromTheThreshold) {
    std::vector<analysis::TFollowQuery> rows{{"1", {{"1", 3}, {"2", 9}}}, {"2", {{"1", 10}, {"2", 0}}}};
    // Counts at or above the threshold 9 turn red, so 9 and 10 do and 3 and 0 do not; with the
    // flag off nothing is marked.
    const GridTable t = followGrid("T", rows, true, "9");
    // A title row, two header rows and one row per entry.
    ASSERT_EQ(t.rows.size(), 5u);
    EXPECT_EQ(t.rows[0][0].colSpan, 4);
    EXPECT_EQ(t.rows[1][2].text, "下期值跟随次数");
    EXPECT_EQ(t.rows[1][2].colSpan, 2);
    EXPECT_EQ(t.rows[1][1].rowSpan, 2);
    EXPECT_EQ(t.rows[2][3].text, "2");
    const CellColor marks[2][2] = {{CellColor::Default, CellColor::Red}, {CellColor::Red, CellColor::Default}};
    for (std::size_t u = 0; u < 2; ++u)
        for (std::size_t w = 0; w < 2; ++w) EXPECT_EQ(t.rows[3 + u][2 + w].color, marks[u][w]);
    EXPECT_EQ(followGrid("T", rows, false, "9").rows[3][3].color, CellColor::Default);
}

}  // namespace
}  // namespace cf::app
