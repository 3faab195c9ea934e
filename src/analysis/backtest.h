#pragma once
// A walk-forward backtest of a filter plan: for each of the N drawn issues
// before the selected one, oldest first, the plan's filters are prepared as if
// that issue were selected, the bet set is filtered, and the drawn code is
// looked up among the kept codes. UI-free; reports through Progress.

#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "base/progress.h"
#include "core/bets/chip_in.h"
#include "core/bets/code_conversions.h"
#include "core/filters/filter_factory.h"
#include "core/number/indicator_context.h"

namespace cf::analysis {

// The game's straight prize (直选, the hit query's "一等奖").
inline constexpr int kStraightPrize = 1000;

struct BacktestSettings {
    int draws = 100;              // how many drawn issues to walk
    bets::CodeList bets;          // the bet set; empty: all 1000 codes
    int totalMin = 0;             // the plan's total tolerance
    int totalMax = 0;
    int price = bets::kBetPrice;  // yuan per bet
    int prize = kStraightPrize;   // yuan when the drawn code was kept (a straight hit)
};

struct BacktestIssue {
    std::string issue;
    std::string drawn;
    int kept = 0;
    bool hit = false;
};

struct BacktestSummary {
    int issues = 0;
    int hits = 0;
    double hitRate = 0;        // hits / issues, 0..1
    double meanKept = 0;
    int maxKept = 0;
    int longestMissRun = 0;
    long long cost = 0;        // sum of kept × price
    long long gain = 0;        // sum of prize over hits
    long long balance() const { return gain - cost; }
};

struct BacktestResult {
    std::vector<BacktestIssue> issues;  // oldest first
    BacktestSummary summary;
    std::string message;                // why the run did not start or stopped; empty otherwise
    bool cancelled = false;             // issues holds what was done before cancel
    bool ok() const { return message.empty(); }
};

BacktestSummary summarize(const std::vector<BacktestIssue>& issues, int price, int prize);

// The summary as labelled figures ("回测期数", "命中率" ...), in the order the
// command line and the window show them.
std::vector<std::pair<std::string, std::string>> summaryFigures(const BacktestSummary& summary);

// `context`: the history and the selected issue (empty: the next, undrawn
// issue after the newest draw). The factory's filters are prepared once per
// walked issue; the history is never copied. `ask` answers an invalid filter's
// question once: the answer holds for every later issue. A No, or an error
// while filtering, stops the run with a message; the issues done so far stay.
BacktestResult runBacktest(filters::TFilterFactory3D& factory, const number::IndicatorContext& context,
                           const BacktestSettings& settings, const filters::InvalidFilterQuestion& ask,
                           const std::filesystem::path& programFolder, base::Progress& progress);

}  // namespace cf::analysis
