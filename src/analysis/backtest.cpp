/*
 * Runs a walk-forward backtest and summarises it. runBacktest checks the draw count and picks the
 * walked records. walk then takes them oldest first: it sets the selected issue and reference
 * result on a copy of the context, prepares every filter with answers remembered across issues,
 * and counts the bets the filters keep. Progress is updated and checked for a cancel at each
 * issue. The summary is computed from whatever issues were finished, and summaryFigures formats it
 * as labelled texts.
 */
#include "analysis/backtest.h"

#include <algorithm>
#include <cstdio>
#include <functional>
#include <map>
#include <optional>
#include <span>
#include <string_view>

#include "base/trim.h"
#include "core/filters/total_tolerance.h"
#include "core/number/code.h"
#include "core/number/history_walk.h"

namespace cf::analysis {

namespace {

constexpr std::string_view kProgressText = "正在进行回测，请稍等 ...";
constexpr std::string_view kNoDraws = "回测期数必须大于0！";
constexpr std::string_view kNothingDrawn = "所选期号之前没有开奖数据，无法回测！";
constexpr std::string_view kInvalidCancelled = "过滤条件设置错误，回测操作被取消！";
constexpr std::string_view kRunFailed = "过滤条件设置错误！回测失败。";

using History = std::span<const number::Draw>;

// Indices of the `count` newest drawn records before `selected` (all drawn
// records when it is empty), oldest first.
std::vector<std::size_t> walkedIndices(History history, std::string_view selected, int count) {
    std::vector<std::size_t> walked;
    // Scans from the newest record down and stops once `count` indices are found. Issues are
    // compared as text, and an empty `selected` admits every drawn record.
    for (std::size_t i = history.size(); i-- > 0 && static_cast<int>(walked.size()) < count;) {
        const auto& draw = history[i];
        if (!draw.result.empty() && (selected.empty() || std::string_view(draw.issue) < selected)) walked.push_back(i);
    }
    // The indices were collected newest first; reversing them gives the oldest-first order the
    // walk and the result promise.
    std::reverse(walked.begin(), walked.end());
    return walked;
}

// The reference result of the record at `index`: the newest drawn one before it.
std::string referenceOf(History history, std::size_t index) {
    // history.first(index) limits the search to records before this one. With none, the reference
    // is an empty string.
    const number::Draw* reference = number::latestDrawnBefore(history.first(index), history[index].issue);
    return reference ? base::trimmed(reference->result) : std::string();
}

// Each question goes to the user once; its answer holds for the later issues.
class RememberedAnswers {
public:
    explicit RememberedAnswers(const filters::InvalidFilterQuestion& ask) : ask_(ask) {}
    bool operator()(const std::string& question) {
        // try_emplace adds a placeholder only for a new question, so `ask` runs once per distinct
        // text. A repeated question gets the stored answer, including a No.
        auto [it, added] = answers_.try_emplace(question, false);
        if (added) it->second = ask_(question);
        return it->second;
    }

private:
    // Held by reference, so the caller's question function must outlive this object.
    const filters::InvalidFilterQuestion& ask_;
    std::map<std::string, bool> answers_;
};

// Filters the bet set for one issue whose filters are prepared.
BacktestIssue judgeIssue(const filters::TFilterFactory3D& factory, const number::Draw& draw,
                         const bets::CodeList& bets, const BacktestSettings& settings) {
    BacktestIssue issue{draw.issue, base::trimmed(draw.result)};
    for (const auto& line : bets) {
        // Only the first three characters of a bet line are the code.
        const std::string_view code = std::string_view(line).substr(0, 3);
        // Codes the filters remove under the total tolerance range [totalMin, totalMax] are
        // neither kept nor able to hit.
        if (filters::removedUnderTotal(factory.filters(), code, settings.totalMin, settings.totalMax)) continue;
        ++issue.kept;
        // A hit is an exact match against the trimmed drawn result. Duplicate bet lines each add
        // to kept.
        issue.hit = issue.hit || code == issue.drawn;
    }
    return issue;
}

// Walks the issues; returns the message that stopped the walk, if any.
std::optional<std::string_view> walk(filters::TFilterFactory3D& factory, const number::IndicatorContext& context,
                                     const std::vector<std::size_t>& walked, const BacktestSettings& settings,
                                     const filters::InvalidFilterQuestion& ask,
                                     const std::filesystem::path& programFolder, base::Progress& progress,
                                     BacktestResult& result) {
    // An empty bet set stands for all codes.
    const bets::CodeList& bets = settings.bets.empty() ? number::allCodes() : settings.bets;
    // One context moved from issue to issue; it shares the caller's history.
    number::IndicatorContext moving = context;
    const filters::FilterContext filterContext{moving, programFolder};
    RememberedAnswers answers(ask);
    for (std::size_t i = 0; i < walked.size(); ++i) {
        progress.setPosition(static_cast<int>(i));
        progress.pump();
        // A cancel returns no message, so the result still reports ok() with cancelled set. The
        // issues finished so far stay.
        if (progress.cancelled()) {
            result.cancelled = true;
            return std::nullopt;
        }
        const number::Draw& draw = context.history[walked[i]];
        moving.selectedIssue = draw.issue;
        moving.referenceResult = referenceOf(context.history, walked[i]);
        // std::ref hands over this same RememberedAnswers, so its answers carry across issues
        // instead of living in a copy. A failed preparation stops the walk with kInvalidCancelled.
        if (!factory.PrepareAll(filterContext, std::ref(answers))) return kInvalidCancelled;
        result.issues.push_back(judgeIssue(factory, draw, bets, settings));
    }
    return std::nullopt;
}

}  // namespace

BacktestSummary summarize(const std::vector<BacktestIssue>& issues, int price, int prize) {
    BacktestSummary s;
    s.issues = static_cast<int>(issues.size());
    long long kept = 0;
    int missRun = 0;
    for (const auto& issue : issues) {
        kept += issue.kept;
        s.maxKept = std::max(s.maxKept, issue.kept);
        s.hits += issue.hit ? 1 : 0;
        // The miss run resets on each hit. Example: hit, miss, miss, hit, miss gives a longest run
        // of 2.
        missRun = issue.hit ? 0 : missRun + 1;
        s.longestMissRun = std::max(s.longestMissRun, missRun);
    }
    // With no issues, hitRate and meanKept stay 0 rather than dividing by zero.
    if (s.issues > 0) {
        s.hitRate = static_cast<double>(s.hits) / s.issues;
        s.meanKept = static_cast<double>(kept) / s.issues;
    }
    // kept is long long, so kept × price is computed without int overflow.
    s.cost = kept * price;
    s.gain = static_cast<long long>(s.hits) * prize;
    return s;
}

BacktestResult runBacktest(filters::TFilterFactory3D& factory, const number::IndicatorContext& context,
                           const BacktestSettings& settings, const filters::InvalidFilterQuestion& ask,
                           const std::filesystem::path& programFolder, base::Progress& progress) {
    BacktestResult result;
    if (settings.draws < 1) {
        result.message = kNoDraws;
        return result;
    }
    // There may be fewer walked records than settings.draws when the history runs out.
    const auto walked = walkedIndices(context.history, context.selectedIssue, settings.draws);
    if (walked.empty()) {
        result.message = kNothingDrawn;
        return result;
    }
    progress.setText(kProgressText);
    progress.setMaximum(static_cast<int>(walked.size()));
    // Only std::exception is caught. Issues pushed before the throw stay in the result.
    try {
        if (auto stopped = walk(factory, context, walked, settings, ask, programFolder, progress, result))
            result.message = *stopped;
    } catch (const std::exception&) {
        result.message = kRunFailed;
    }
    // Runs on every path after the walk, including a cancel, a No and an exception.
    progress.hide();
    result.summary = summarize(result.issues, settings.price, settings.prize);
    return result;
}

std::vector<std::pair<std::string, std::string>> summaryFigures(const BacktestSummary& s) {
    // Formats a value with two decimals; the hit rate is scaled first, so 0.125 is shown as
    // "12.50%".
    auto fixed2 = [](double value) {
        char text[32];
        std::snprintf(text, sizeof text, "%.2f", value);
        return std::string(text);
    };
    return {
        {"回测期数", std::to_string(s.issues)},
        {"命中期数", std::to_string(s.hits)},
        {"命中率", fixed2(s.hitRate * 100) + "%"},
        {"平均保留注数", fixed2(s.meanKept)},
        {"最多保留注数", std::to_string(s.maxKept)},
        {"最长连续未中", std::to_string(s.longestMissRun)},
        {"投入", std::to_string(s.cost)},
        {"奖金", std::to_string(s.gain)},
        {"盈亏", std::to_string(s.balance())},
    };
}

}  // namespace cf::analysis
