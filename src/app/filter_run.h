#pragma once
// "过滤 >>": builds the filters from the panel, judges every bet under the
// per-filter and total tolerance rules, and rewrites the bet set and its
// working files with the kept and removed codes.

#include <string>

#include "app/bet_set_view.h"
#include "app/dialogs.h"
#include "app/filter_panel.h"
#include "app/progress.h"
#include "core/bets/t3d_result.h"
#include "core/bets/undo_list.h"
#include "core/filters/filter_context.h"
#include "core/filters/filter_factory.h"

namespace cf::app {

inline constexpr int kProgressStep = 50;
// The filters of the panel could not be made.
inline constexpr std::string_view kBuildFailed = "对不起，生成过滤对象时发生错误！";

struct FilterRunEnvironment {
    Dialogs& dialogs;
    Progress& progress;
    bets::T3DResult& set;
    bets::TUnDoList& undo;
    filters::TFilterFactory3D& factory;
    const filters::FilterContext& context;
    bool showSummary = true;  // "过滤完成后自动显示滤除结果"
    BetSetView& view = BetSetView::none();
};

enum class FilterRunOutcome { Filtered, Refused, Cancelled, Failed };

struct FilterRunResult {
    FilterRunOutcome outcome = FilterRunOutcome::Refused;
    std::string message;  // the text for the user (shown when showSummary)
};

FilterRunResult runFiltering(FilterRunEnvironment& env, const FilterPanel& panel);

// The same judging over a factory already built, with a given total range;
// used by the command line. Returns nothing when cancelled.
struct FilterJudgement {
    bets::CodeList kept;
    bets::CodeList removed;
};
std::optional<FilterJudgement> judgeCodes(const filters::TFilterFactory3D& factory, const bets::CodeList& lines,
                                          int min, int max, Progress& progress);

// "过滤前为：N 注。..." with the reminder for a kept or an empty result.
std::string filterSummary(int before, int after);

}  // namespace cf::app
