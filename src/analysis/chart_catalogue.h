#pragma once
// The chart catalogue: every chart kind of the trend chart view as a small
// description the one engine (chart_engine.h) and the painter read.

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace cf::analysis {

// Colours as the configuration stores them: red in the lowest byte.
using ChartColour = std::uint32_t;
inline constexpr ChartColour kChartBlack = 0x000000;
inline constexpr ChartColour kChartRed = 0x0000FF;
inline constexpr ChartColour kChartBlue = 0xFF0000;
inline constexpr ChartColour kChartGreen = 0x008000;
inline constexpr ChartColour kChartFuchsia = 0xFF00FF;
// A mark without a colour of its own takes its series' colour.
inline constexpr ChartColour kSeriesColour = 0xFFFFFFFF;

// What a series reads for one row: its charted code and the codes before it.
class ChartDraw {
public:
    using Earlier = std::function<std::string_view(int back)>;
    ChartDraw(std::string_view code, Earlier earlier) : code_(code), earlier_(std::move(earlier)) {}

    // The three-digit code of the row.
    std::string_view code() const { return code_; }
    // The digit at position 0 (百), 1 (十) or 2 (个); -1 when the code has none.
    int digit(int position) const {
        if (position < 0 || position >= static_cast<int>(code_.size())) return -1;
        char c = code_[static_cast<std::size_t>(position)];
        return c >= '0' && c <= '9' ? c - '0' : -1;
    }
    // The code `back` rows earlier in time (1 = the previous draw); empty
    // before the first loaded row.
    std::string_view earlier(int back) const { return earlier_ ? earlier_(back) : std::string_view{}; }

private:
    std::string_view code_;
    Earlier earlier_;
};

// One ball a series puts in a row.
struct ChartMark {
    int column = 0;  // absolute column
    std::string text;
    ChartColour colour = kSeriesColour;
};

using ChartMarks = std::vector<ChartMark>;

// A charted quantity: appends the row's balls (none, one, or several for
// unlinked series such as the three digits of a row).
struct ChartSeries {
    std::function<void(const ChartDraw&, ChartMarks&)> marks;
    ChartColour colour = kChartRed;
    bool linked = true;
};

// A text at a column (captions, labels): written at x = 24 × column + offset.
struct ChartLabel {
    int column = 0;
    std::string text;
};

// The numbers first..last written over consecutive columns from each start column.
struct ChartDigitRun {
    int first = 0;
    int last = 9;
    std::vector<int> startColumns;
};

enum class ChartKind {
    Trend,         // the shared engine: rows, balls, misses, statistics block
    Bars,          // 23-25: one bar per value
    Distribution,  // 21: every code that came out, with its count
    Table,         // 61-68: a partition table
};

// A row of a partition table: a heading and its codes.
struct ChartTableRow {
    std::string heading;
    std::vector<std::string> codes;
};

struct ChartDescription {
    int id = 0;
    std::string treeCaption;
    std::string title;
    std::string name;  // picture name; may be empty
    ChartKind kind = ChartKind::Trend;

    // --- trend charts ---
    int columns = 0;             // all columns, the ten fixed ones included
    std::string groups;          // "11,20:21,30": group i covers columns a−1 .. b−1
    std::vector<int> excluded;   // columns that never count
    std::vector<ChartLabel> captions;  // first header row and last row
    int captionOffset = 0;
    std::vector<ChartLabel> labels;    // second header row and bottom header row
    std::vector<ChartDigitRun> digitRuns;
    std::vector<int> splitLines;
    std::vector<ChartSeries> series;   // series i keeps its state in group i
    std::string note;                  // the note panel's explanation

    // --- bar charts: the value of a row's code; one row may count several values ---
    std::vector<std::string> barValues;  // value texts in bar order
    std::function<void(std::string_view code, std::vector<int>& valueIndices)> barCount;

    // --- partition tables ---
    std::function<std::vector<ChartTableRow>()> table;
};

// Parses "a,b:c,d" into {a−1, b−1} column ranges.
struct ChartGroup {
    int fromColumn = 0;
    int toColumn = 0;
};
std::vector<ChartGroup> chartGroups(std::string_view groups);
// Parses "column=text:column=text".
std::vector<ChartLabel> chartLabels(std::string_view text);

// A node of the chart tree: a chart (id > 0) or a folder of charts (id 0).
struct ChartTreeNode {
    std::string caption;
    int id = 0;
    std::vector<ChartTreeNode> children;
};

// Every chart, in tree order.
const std::vector<ChartDescription>& chartCatalogue();
// The chart of an identifier; nullptr for an unknown one.
const ChartDescription* findChart(int id);
const std::vector<ChartTreeNode>& chartTree();

// The parts of the catalogue, each in its own file.
std::vector<ChartDescription> commonCharts();    // 11-25
std::vector<ChartDescription> positionCharts();  // 30-36, 40-46, 50-56
std::vector<ChartDescription> tableCharts();     // 61-68
std::vector<ChartDescription> valueCharts();     // 69-76, 79, 110-118
std::vector<ChartDescription> featureCharts();   // 77, 78, 150-154

}  // namespace cf::analysis
