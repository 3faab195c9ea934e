// The interned cell looks of the statistics pages: one class per distinct
// look, each rule written once, width and spans kept on the cell.

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "analysis/stat_page_rules.h"
#include "support/cell_styles.h"

namespace cf::analysis {
namespace {

// The class of each cell, in order.
std::vector<std::string> classesOf(const std::string& html) {
    // Collects, in document order, the value of each td's class attribute.
    std::vector<std::string> names;
    const std::string mark = "<td class=\"";
    for (std::size_t at = html.find(mark); at != std::string::npos; at = html.find(mark, at + 1)) {
        const std::size_t from = at + mark.size();
        names.push_back(html.substr(from, html.find('"', from) - from));
    }
    return names;
}

std::size_t occurrences(const std::string& text, const std::string& part) {
    std::size_t n = 0;
    // The next search starts one past the previous hit, so overlapping occurrences are counted
    // too.
    for (std::size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++n;
    return n;
}

TEST(CellStyles, EqualLooksShareAClassAndEachDifferenceGetsItsOwn) {
    // The fields are background, text colour, bold, width and height. Width 20 appears as a cell
    // attribute and height 12 in the rule.
    const CellStyle base{"#FFECEC", "#949392", false, 20, 12};
    // Each of the seven copies differs from base in at most one property. looks[0] stays equal to
    // base.
    std::vector<CellStyle> looks{base, base, base, base, base, base, base};
    looks[1].background = "#F0F0FF";
    looks[2].colour = "#FF0000";
    looks[3].bold = true;
    // An empty background is a look of its own, distinct from base.
    looks[4].background = "";
    looks[5].height = 13;
    looks[6].nowrap = true;
    CellStyle spanned = base;  // width and spans are the cell's own, not its look
    spanned.width = 25;
    spanned.colspan = 3;
    spanned.rowspan = 2;

    CellStyles styles;
    // The cells made from base and spanned become names[0] and names[1].
    std::string rows = htmlCell(styles, "same", base) + htmlCell(styles, "spanned", spanned);
    for (const CellStyle& look : looks) rows += htmlCell(styles, "x", look);
    rows += counterCell(styles, 7, "#FFECEC");
    const std::string page = withStyleSheet(styles, rows);

    const auto names = classesOf(page);
    // Ten cells: same, spanned, the seven looks and the counter cell.
    ASSERT_EQ(names.size(), 10u);
    EXPECT_EQ(names[0], names[1]);
    EXPECT_EQ(names[0], names[2]);
    EXPECT_EQ(names[0], names[9]);  // the counter cell's look is the base look
    // names[2] through names[8] are the seven looks. They must all differ, although names[2]
    // equals names[0].
    EXPECT_EQ(std::set<std::string>(names.begin() + 2, names.begin() + 9).size(), looks.size());
    EXPECT_NE(page.find("<td class=\"" + names[0] + "\" width=\"25\" colspan=\"3\" rowspan=\"2\">spanned</td>"),
              std::string::npos);
    EXPECT_NE(page.find("<td class=\"" + names[0] + "\" width=\"20\">same</td>"), std::string::npos);

    ASSERT_TRUE(page.starts_with("<style>"));
    const std::string sheet = page.substr(0, page.find("</style>"));
    const std::set<std::string> used(names.begin(), names.end());
    // Each class used has exactly one rule, and the next check rules out rules that no cell uses.
    for (const std::string& name : used) EXPECT_EQ(occurrences(sheet, "td." + name + "{"), 1u) << name;
    EXPECT_EQ(occurrences(sheet, "td."), used.size());
    // The base rule carries no width and no font-weight, and its height is written in pixels.
    EXPECT_NE(sheet.find("td." + names[0] +
                         "{text-align:center;background-color:#FFECEC;color:#949392;height:12px}"),
              std::string::npos);
    const auto rules = test::parseCellStyles(page);
    // Class names are offset by two from looks, so names[5] is the bold look and names[8] the
    // nowrap one.
    EXPECT_EQ(rules.at(names[5]).at("font-weight"), "bold");
    EXPECT_EQ(rules.at(names[8]).at("white-space"), "nowrap");
}

TEST(CellStyles, NoCellsNoSheet) {
    const CellStyles styles;
    // With no cell ever styled, the sheet is empty, and wrapping empty rows adds no style element.
    EXPECT_EQ(styles.styleSheet(), "");
    EXPECT_EQ(withStyleSheet(styles, ""), "");
}

}  // namespace
}  // namespace cf::analysis
