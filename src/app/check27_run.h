#pragma once
// "开始校验选注" of the 27-bet check: judges every bet of the bet set with a
// TCheckFlt, reporting progress every kProgressStep bets, and rewrites the
// working files with the kept and removed bets.

#include <string>

#include "app/dialogs.h"
#include "app/progress.h"
#include "core/bets/code_conversions.h"
#include "core/bets/working_files.h"
#include "core/filters/kinds/check_flt.h"

namespace cf::app {

inline constexpr std::string_view kCheck27Progress = "正在进行27注校验处理，请稍等 ...";
inline constexpr std::string_view kCheck27Cancelled = "过滤操作被取消！";
inline constexpr std::string_view kCheck27Invalid = "过滤条件设置错误，过滤操作被取消！";

struct Check27Judgement {
    bets::CodeList kept;
    bets::CodeList removed;
    // The user stopped the run: the bets not yet tested are at the end of
    // `kept`, in their order, so none is lost.
    bool cancelled = false;
};

// Judges the first three characters of each bet with the prepared `filter`.
Check27Judgement judgeCheck27(const filters::TCheckFlt& filter, const bets::CodeList& bets, Progress& progress);

// "处理后总投注数为 N 注".
std::string check27Summary(size_t count);

enum class Check27Outcome { Checked, Cancelled, Invalid, Failed };

struct Check27Result {
    Check27Outcome outcome = Check27Outcome::Invalid;
    bets::CodeList kept;     // the new bet set (the bets as they were for Invalid and Failed)
    bets::CodeList removed;
    std::string message;     // the last information shown
};

struct Check27Environment {
    Dialogs& dialogs;
    Progress& progress;
    const bets::WorkingFiles& files;  // "~CurTZ.3d" is both the reference list and the result
};

// The whole run with its messages: the reference notice, the cancel
// information, the summary. An unreadable settings text changes nothing;
// a file that cannot be written shows its error and leaves "~CurTZ.3d" as
// it was. The caller makes `kept` its bet set unless the outcome is
// Invalid or Failed.
Check27Result runCheck27(const std::string& settings, const bets::CodeList& bets, Check27Environment& env);

}  // namespace cf::app
