#pragma once
// Filter validation: how the filter conditions judge a list of lines, as the
// HTML report of the validation windows ("~FltCheck.htm"), and as plain
// verdicts for the command line. UI-free; long loops report through Progress.

#include <filesystem>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "base/progress.h"
#include "base/status.h"
#include "core/filters/filter_context.h"
#include "core/filters/filter_factory.h"
#include "core/number/draw.h"

namespace cf::analysis {

inline constexpr std::string_view kReportFileName = "~FltCheck.htm";
// No current bet set ("~CurTZ.3d"), no bets removed by a run ("~FltTZ.3d").
inline constexpr std::string_view kNoCurrentBets = "投注结果为空，请先进行投注操作！";
inline constexpr std::string_view kNoRemovedBets = "过滤结果为空，请先进行投注和过滤操作！";

// The code of a validated line: the text after the first "-" (at most 100
// characters), else the whole line.
std::string_view codeOfLine(std::string_view line);

// The lines of history validation: the `count` newest draws with a result
// whose issue is lower than `selectedIssue` (all draws with a result when it
// is empty), newest first, each as issue + "-" + result.
std::vector<std::string> historyLines(std::span<const number::Draw> history, std::string_view selectedIssue, int count);

// What a report run needs besides its lines.
struct ValidationRun {
    const filters::FilterContext& context;        // history and program folder
    const filters::InvalidFilterQuestion& ask;    // " 过滤条件设置错误，忽略并继续吗？"
    base::Progress& progress;
};

// A report page (UTF-8 markup; the file is written as GBK) or the message
// that follows "对不起，过滤校验失败！\r\n".
struct ReportResult {
    std::string markup;
    std::string message;
    bool cancelled = false;  // the page holds the codes done before cancel
    bool ok() const { return message.empty(); }
};

// The single-settings report: every code, filter and condition row of the
// prepared-here factory; failing rows only when `showAll` is off.
ReportResult buildSingleReport(filters::TFilterFactory3D& factory, const std::vector<std::string>& lines, bool showAll,
                               const ValidationRun& run);

// One plan of the batch list (TFltProjectSet); batch validation ignores Checked.
struct TFltProjectSet {
    std::filesystem::path FileName;
    bool Checked = true;
};

// The batch tolerance: with `on` off a code is removed when any plan removes it.
struct BatchTolerance {
    bool on = false;
    int min = 0;
    int max = 0;
};

// The batch report: one row per line, one column per plan, the verdict under
// the batch tolerance. An empty list gives the message of the missing bet file
// ("~CurTZ.3d" in the context's program folder).
ReportResult buildBatchReport(const std::vector<TFltProjectSet>& plans, BatchTolerance tolerance,
                              const std::vector<std::string>& lines, const ValidationRun& run);

// Writes the page as GBK, replacing the file at once.
base::Status writeReportFile(const std::filesystem::path& file, const std::string& markup);

// The plain verdict of one line under a prepared factory and a total range:
// removed or kept, and the display names of the filters whose TotalErr is not 0.
struct LineVerdict {
    std::string line;
    bool removed = false;
    std::vector<std::string> failedFilters;
};
std::vector<LineVerdict> judgeLines(const filters::TFilterFactory3D& factory, const std::vector<std::string>& lines,
                                    int totalMin, int totalMax);

}  // namespace cf::analysis
