// The walk behind every miss table and the one writer of their pages.

#include "analysis/stat_page_miss.h"

#include <algorithm>
#include <array>
#include <unordered_map>

#include "analysis/stat_page_rules.h"

namespace cf::analysis {

namespace {

constexpr std::string_view kNavy = "#000080";

// Per code, the columns it satisfies. Each predicate is asked once per code,
// and the walk touches only the columns a draw satisfies.
class ColumnsOfCode {
public:
    // Stores all codes' column lists back to back, with end_[n] marking where code n's list stops.
    // Example: code 0 satisfies columns 1 and 3 and code 1 only column 0. That gives columns_ =
    // {1, 3, 0} and end_ starting {2, 3}, so of(1) is the single entry at index 2.
    explicit ColumnsOfCode(std::span<const MissColumn> columns) {
        for (int n = 0; n < number::kCodeCount; ++n) {
            for (std::size_t c = 0; c < columns.size(); ++c)
                if (columns[c].satisfies(number::Digits::of(n))) columns_.push_back(c);
            end_[static_cast<std::size_t>(n)] = columns_.size();
        }
    }
    std::span<const std::size_t> of(int code) const {
        const std::size_t begin = code == 0 ? 0 : end_[static_cast<std::size_t>(code - 1)];
        return std::span(columns_).subspan(begin, end_[static_cast<std::size_t>(code)] - begin);
    }

private:
    std::vector<std::size_t> columns_;
    std::array<std::size_t, number::kCodeCount> end_{};
};

std::string_view background(const MissPageTable& t, const MissColumn& column) {
    // Any firstBackground other than pink makes the odd groups pink.
    const std::string_view other = t.firstBackground == kMissPink ? kMissBlue : kMissPink;
    return column.group % 2 == 0 ? t.firstBackground : other;
}

std::string row(const std::string& cells) { return "<tr>" + cells + "</tr>"; }

std::string heading(CellStyles& styles, std::string_view text, std::string_view background = {}, int colspan = 1,
                    int rowspan = 1) {
    CellStyle style;
    style.background = background;
    style.bold = true;
    style.colspan = colspan;
    style.rowspan = rowspan;
    return htmlCell(styles, text, style);
}

std::string valueCell(CellStyles& styles, std::string_view text, std::string_view background, std::string_view colour,
                      int width = 0) {
    CellStyle style;
    style.background = background;
    style.colour = colour;
    style.width = width;
    return htmlCell(styles, text, style);
}

std::string headerRows(CellStyles& styles, const MissPageTable& t) {
    const bool titled = !t.groupTitles.empty();
    std::string columns;
    for (const MissColumn& c : t.columns) columns += heading(styles, c.header, background(t, c));
    // With group titles, the corner cell spans both header rows.
    const std::string corner = heading(styles, t.corner, {}, 1, titled ? 2 : 1);
    if (!titled) return row(corner + columns);
    std::string titles;
    for (std::size_t g = 0; g < t.groupTitles.size(); ++g) {
        const auto inGroup = [g](const MissColumn& c) { return c.group == static_cast<int>(g); };
        // A group title spans the count of its group's columns and takes the first column's
        // background; a group with no columns gets no title cell. The spans line up with the
        // column headers only when each group's columns sit next to each other.
        const auto first = std::find_if(t.columns.begin(), t.columns.end(), inGroup);
        if (first == t.columns.end()) continue;
        const int span = static_cast<int>(std::count_if(t.columns.begin(), t.columns.end(), inGroup));
        titles += heading(styles, t.groupTitles[g], background(t, *first), span);
    }
    return row(corner + titles) + row(columns);
}

// The same few cells fill thousands of rows: each background and value is
// written once.
class OccurrenceCells {
public:
    OccurrenceCells(CellStyles& styles, const MissPageTable& t) : styles_(styles), table_(t) {}
    // Cells are keyed by value, with -1 standing for no value (shown as "-"). There is one map per
    // background because a column's background follows its group's parity. The returned reference
    // stays valid as more cells are added, since unordered_map insertions never move existing
    // elements.
    const std::string& of(const MissColumn& column, std::optional<int> value) {
        const std::string_view bg = background(table_, column);
        auto& cells = bg == table_.firstBackground ? first_ : other_;
        const int key = value.value_or(-1);
        auto it = cells.find(key);
        if (it == cells.end())
            it = cells.emplace(key, valueCell(styles_, value ? std::to_string(*value) : "-", bg, {}, table_.width))
                     .first;
        return it->second;
    }

private:
    CellStyles& styles_;
    const MissPageTable& table_;
    std::unordered_map<int, std::string> first_, other_;
};

void appendOccurrenceRows(CellStyles& styles, std::string& out, const MissPageTable& t,
                          const MissBeforeOccurrence& miss) {
    OccurrenceCells cells(styles, t);
    // Row k holds each column's k-th occurrence in the range, with "-" where a column has fewer.
    for (int k = 1; k <= miss.rows(); ++k) {
        out += "<tr>" + heading(styles, std::to_string(k));
        for (std::size_t c = 0; c < t.columns.size(); ++c)
            out += cells.of(t.columns[c], miss.value(k, static_cast<int>(c)));
        out += "</tr>";
    }
}

// 次数总计, 出现概率, 最大遗漏, 平均遗漏 per column. A range without draws has
// no occurrences: its shares read "0.0" and its averages 0, like a column
// that never occurs.
std::string summaryRows(CellStyles& styles, const MissPageTable& t, const MissBeforeOccurrence& miss, int rangeCount) {
    std::string counts, shares, largest, averages;
    for (std::size_t c = 0; c < t.columns.size(); ++c) {
        const std::vector<int>& values = miss.values(static_cast<int>(c));
        const int n = static_cast<int>(values.size());
        long long sum = 0;
        for (int v : values) sum += v;
        const std::string_view bg = background(t, t.columns[c]);
        counts += valueCell(styles, std::to_string(n), bg, kNavy);
        // Example: 5 occurrences in a range of 50 draws give a share of 10 percent.
        shares += valueCell(styles, oneDecimal(rangeCount > 0 ? n * 100.0 / rangeCount : 0.0), bg, kNavy);
        const int most = n > 0 ? *std::max_element(values.begin(), values.end()) : 0;
        largest += valueCell(styles, std::to_string(most), bg, kNavy);
        // This is the mean of the miss values, not a count over draws. For example, values 2 and 4
        // average 3.
        averages += valueCell(styles, n > 0 ? oneDecimal(static_cast<double>(sum) / n) : "0", bg, kNavy);
    }
    return row(heading(styles, "次数<br>总计") + counts) + row(heading(styles, "出现<br>概率<br>(%)") + shares) +
           row(heading(styles, "最大<br>遗漏") + largest) + row(heading(styles, "平均<br>遗漏") + averages);
}

std::string explanationRow(CellStyles& styles, const MissPageTable& t) {
    const std::string text = "说明：<br>" + std::string(t.firstLine) +
                             "<br>次数总计是指该类型号码在选定的期号范围内出现在总次数。"
                             "<br>出现概率是出现总次数与选定总期数的百分比。"
                             "<br>最大遗漏是指该类型数据在选定期号范围内的最大遗漏值。"
                             "<br>平均遗漏是指该类型数据在选定期号范围内遗漏值总和与出现总次数的比值。";
    CellStyle style;
    // Spans the corner column plus every data column.
    style.colspan = static_cast<int>(t.columns.size()) + 1;
    return row(htmlCell(styles, text, style));
}

}  // namespace

MissBeforeOccurrence::MissBeforeOccurrence(const StatPageInput& in, std::span<const MissColumn> columns)
    : values_(columns.size()) {
    // With no range, every column stays empty and rows_ stays 0.
    if (in.range.empty()) return;
    const ColumnsOfCode columnsOf(columns);
    std::vector<int> last(columns.size(), -1);
    auto nextInRange = in.range.begin();
    // in.range is taken as ascending indexes into in.all, since nextInRange advances only when i
    // reaches the index it points at.
    for (int i = 0; i <= in.range.back(); ++i) {
        const bool inRange = *nextInRange == i;
        if (inRange) ++nextInRange;
        // A result that is no code satisfies no column, but it still counts as a draw in later
        // miss values, because those come from index distances.
        const int n = number::codeNumber(in.all[static_cast<std::size_t>(i)].result);
        if (n < 0) continue;
        for (std::size_t c : columnsOf.of(n)) {
            // Draws outside the range update last without adding a value, so misses reach back
            // before the range. Example: a column satisfied at draws 2 and 7, both in range, gets
            // the values 2 (draws 0 and 1) and 4 (draws 3 to 6).
            if (inRange) values_[c].push_back(i - last[c] - 1);
            last[c] = i;
        }
    }
    for (const auto& v : values_) rows_ = std::max(rows_, static_cast<int>(v.size()));
}

std::optional<int> MissBeforeOccurrence::value(int k, int column) const {
    const std::vector<int>& v = values(column);
    if (k < 1 || k > static_cast<int>(v.size())) return std::nullopt;
    return v[static_cast<std::size_t>(k - 1)];
}

StatPage missTablePage(const StatPageInput& in, const MissPageTable& t) {
    const MissBeforeOccurrence miss(in, t.columns);
    CellStyles styles;
    const std::string header = headerRows(styles, t);
    std::string rows;
    // Pages run to megabytes; growing them step by step would copy them over and over.
    constexpr std::size_t kCellSize = 32;  // an occurrence cell takes about 20
    // Example: 100 occurrence rows and 9 columns reserve 108 × 10 × 32 = 34,560 bytes. The 8 extra
    // rows allow for the headers, summary and explanation.
    rows.reserve(static_cast<std::size_t>(miss.rows() + 8) * (t.columns.size() + 1) * kCellSize);
    // With headerFirst, the header appears both above and below the occurrence rows; otherwise it
    // appears only below them.
    if (t.headerFirst) rows += header;
    appendOccurrenceRows(styles, rows, t, miss);
    rows += header;
    rows += summaryRows(styles, t, miss, in.count());
    rows += explanationRow(styles, t);
    // withStyleSheet comes last, after every htmlCell call has been given styles.
    return {t.caption + rangeSuffix(in), withStyleSheet(styles, rows)};
}

}  // namespace cf::analysis
