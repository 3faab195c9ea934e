#pragma once
// The rows a trend chart reads: the loaded draws of the chosen source (newest
// first) and the displayed rows, a range of them in display order.

#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace cf::analysis {

// One charted draw (TResult).
struct ChartRow {
    int loadedIndex = 0;  // position in the loaded list; -1 for a user row
    std::string issue;
    std::string tryCode;
    std::string code;
    std::string machine;
    std::string ball;
    bool userRow = false;

    // The code the chart reads: the trial number for the trial-number source.
    const std::string& charted(bool tryCodes) const { return tryCodes ? tryCode : code; }
};

// One drawn record of the history, oldest first, as the loader reads it.
struct ChartRecord {
    std::string_view issue;
    std::string_view result;
    std::string_view tryCode;
    std::string_view machine;
    std::string_view ball;
};

// The entries of "走势图类型：" in list order; the last nine only for game 52.
enum class ChartSource {
    Results,   // 开奖号码走势
    Odd,       // 单期走势
    Even,      // 双期走势
    Reversed,  // 反序走势
    Try,       // 试机号码走势
    Machine1,  // 1机走势
    Machine2,  // 2机走势
    Ball1,     // 1球走势
    Ball2,     // 2球走势
    M1B1,      // 1机1球走势
    M1B2,      // 1机2球走势
    M2B1,      // 2机1球走势
    M2B2,      // 2机2球走势
};

inline constexpr int kMachineBallGame = 52;

// The source list of the game.
std::vector<std::string> chartSourceNames(int gameId);
// Whether "合并走势" is offered (game 52 only).
inline bool offersCombinedTrend(int gameId) { return gameId == kMachineBallGame; }

struct ChartLoadOptions {
    ChartSource source = ChartSource::Results;
    int span = 0;           // records skipped after each taken one (0 to 100)
    bool combined = false;  // each record also as a second row, result and trial number exchanged
    int gameId = 1;
};

// The loaded rows, newest first, from the drawn records in ascending order.
std::vector<ChartRow> loadChartRows(std::span<const ChartRecord> ascending, const ChartLoadOptions& options);

// Too few rows to chart: fewer than this many loaded rows give the error box.
inline constexpr int kMinChartRows = 31;
inline constexpr std::string_view kTooFewChartRows = "您的数据太少，必须要有30期以上的数据才能正常统计";

// The issues of "统计范围：", oldest first.
std::vector<std::string> chartRangeIssues(std::span<const ChartRow> loaded);
// The index in chartRangeIssues of the default "from": `draws` − 1 entries
// before the newest, the oldest when there are fewer.
int defaultChartFrom(std::size_t issueCount, int draws);

// Indices into `loaded` of the displayed rows in display order. Issues compare
// as 64-bit integers: from < to shows from..to oldest first, from > to shows
// to..from newest first, from = to shows nothing.
std::vector<int> displayedChartRows(std::span<const ChartRow> loaded, std::string_view from, std::string_view to);

}  // namespace cf::analysis
