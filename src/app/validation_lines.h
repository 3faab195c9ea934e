#pragma once
// The lines a validation mode checks: the single code typed in the window, the
// current bet set, the bets removed by the last run, or the past draws before
// the selected issue.

#include <filesystem>
#include <span>
#include <string>
#include <vector>

#include "analysis/validation_report.h"
#include "core/number/draw.h"

namespace cf::app {

// The integer of the menu items' and tabs' Tag.
enum class ValidateMode { Single = 0, BeforeFilter = 1, Removed = 2, History = 3 };

inline constexpr std::string_view kIncompleteSingleCode = "请录入完整的单式投注结果后执行单注校验！";
using analysis::kNoCurrentBets;
using analysis::kNoRemovedBets;
inline constexpr std::string_view kValidationFailed = "对不起，过滤校验失败！\r\n";
inline constexpr int kDefaultHistoryCount = 50;
inline constexpr int kMaxHistoryCount = 10000;

struct ValidationSource {
    std::filesystem::path programFolder;        // holds "~CurTZ.3d" and "~FltTZ.3d"
    std::string singleCode;                     // empty when the field is incomplete
    bool showAllSingle = true;                  // "显示全部校验结果"
    std::span<const number::Draw> history;
    std::string selectedIssue;
    int historyCount = kDefaultHistoryCount;
};

// The lines with their show-all flag, or the message that stops the run
// (a warning for the incomplete code, information otherwise).
struct ValidationLines {
    std::vector<std::string> lines;
    bool showAll = true;
    std::string message;
    bool warning = false;
    bool ok() const { return message.empty(); }
};

ValidationLines gatherValidationLines(ValidateMode mode, const ValidationSource& source);

}  // namespace cf::app
