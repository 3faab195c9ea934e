// Charts 61-68: the partition tables. Each splits the 220 组选 forms of the
// codes (digits ascending, 豹子 included) into rows by one property; the window
// shows the installed picture of a table instead when there is one.

#include <algorithm>
#include <array>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "analysis/chart_catalogue.h"
#include "core/number/code.h"
#include "core/number/digit_class.h"

namespace cf::analysis {

namespace {

namespace num = cf::number;

// The row of a 组选 form; -1 when it belongs to none.
using RowOf = std::function<int(num::Digits)>;

// The 组选 forms ascending, each in the row `rowOf` gives; rows without codes
// are left out.
std::vector<ChartTableRow> partition(std::vector<std::string> headings, const RowOf& rowOf) {
    std::vector<ChartTableRow> rows;
    for (std::string& heading : headings) rows.push_back({std::move(heading), {}});
    for (int h = 0; h <= 9; ++h)
        for (int t = h; t <= 9; ++t)
            for (int u = t; u <= 9; ++u) {
                const num::Digits digits{h, t, u};
                const int row = rowOf(digits);
                if (row >= 0 && row < static_cast<int>(rows.size()))
                    rows[static_cast<std::size_t>(row)].codes.push_back(num::codeText(digits.number()));
            }
    std::erase_if(rows, [](const ChartTableRow& row) { return row.codes.empty(); });
    return rows;
}

// "和值 0" ... for the values 0 to last.
std::vector<std::string> numberedHeadings(const std::string& prefix, int last) {
    std::vector<std::string> headings;
    for (int v = 0; v <= last; ++v) headings.push_back(prefix + ' ' + std::to_string(v));
    return headings;
}

// Rows by a number of the code: 0 to last.
std::function<std::vector<ChartTableRow>()> byNumber(std::string prefix, int last, RowOf rowOf) {
    return [prefix = std::move(prefix), last, rowOf = std::move(rowOf)] {
        return partition(numberedHeadings(prefix, last), rowOf);
    };
}

// Rows by the classes of the three digits regardless of position: one row
// per combination, the first class varying slowest ("大大大", "大大中", ...).
std::function<std::vector<ChartTableRow>()> byClassCombination(std::vector<num::DigitClass> classes,
                                                                std::vector<std::string> names) {
    return [classes = std::move(classes), names = std::move(names)] {
        const int n = static_cast<int>(classes.size());
        std::vector<std::string> headings;
        std::vector<std::array<int, 3>> combinations;
        for (int a = 0; a < n; ++a)
            for (int b = a; b < n; ++b)
                for (int c = b; c < n; ++c) {
                    combinations.push_back({a, b, c});
                    headings.push_back(names[static_cast<std::size_t>(a)] + names[static_cast<std::size_t>(b)] +
                                       names[static_cast<std::size_t>(c)]);
                }
        return partition(std::move(headings), [&](num::Digits d) {
            std::array<int, 3> key{num::firstClassOf(classes, d.h), num::firstClassOf(classes, d.t),
                                   num::firstClassOf(classes, d.u)};
            std::sort(key.begin(), key.end());
            const auto it = std::find(combinations.begin(), combinations.end(), key);
            return it == combinations.end() ? -1 : static_cast<int>(it - combinations.begin());
        });
    };
}

ChartDescription table(int id, std::string caption, std::string name, std::string note,
                       std::function<std::vector<ChartTableRow>()> rows) {
    ChartDescription chart;
    chart.id = id;
    chart.treeCaption = caption;
    chart.title = std::move(caption);
    chart.name = std::move(name);
    chart.kind = ChartKind::Table;
    chart.note = std::move(note);
    chart.table = std::move(rows);
    return chart;
}

// The 和值 of a 组选 form when it has the shape; -1 otherwise.
RowOf sumOfShape(bool (*shape)(num::Digits)) {
    return [shape](num::Digits d) { return shape(d) ? d.sum() : -1; };
}

}  // namespace

std::vector<ChartDescription> tableCharts() {
    using enum num::DigitClass;
    const auto sum = [](num::Digits d) { return d.sum(); };
    return {
        table(61, "和值号码分区表", "SumNumDist", "全部号码的组选形式按和值0至27分区。", byNumber("和值", 27, sum)),
        table(62, "合值号码分区表", "SumTailDist", "全部号码的组选形式按合值（和值的个位）0至9分区。",
              byNumber("合值", 9, [](num::Digits d) { return d.sum() % 10; })),
        table(63, "组三和值分区表", "Group3SumDist", "组三号码按和值分区。",
              byNumber("和值", 27, sumOfShape(num::IsGroup3))),
        table(64, "组六和值分区表", "Group6SumDist", "组六号码按和值分区。",
              byNumber("和值", 27, sumOfShape(num::IsGroup6))),
        table(65, "012路组合分区表", "012CombineDist", "全部号码的组选形式按三个数字的012路组合分区。",
              byClassCombination({Route0, Route1, Route2}, {"0路", "1路", "2路"})),
        table(66, "大中小组合分区表", "DZXCombineDist", "全部号码的组选形式按三个数字的大中小组合分区。",
              byClassCombination({High, Middle, Low}, {"大", "中", "小"})),
        table(67, "奇偶组合分区表", "ParityCombineDist", "全部号码的组选形式按三个数字的奇偶组合分区。",
              byClassCombination({Odd, Even}, {"奇", "偶"})),
        table(68, "号码跨度组合分区表", "SpanCombineDist", "全部号码的组选形式按跨度0至9分区。",
              byNumber("跨度", 9, [](num::Digits d) { return d.max() - d.min(); })),
    };
}

}  // namespace cf::analysis
