#pragma once
// "批量过滤": runs several plan files one after another over the bet set,
// each under its own filters and total tolerance, with the batch tolerance
// across the ticked plans; an unticked plan removes what it removes.

#include <filesystem>
#include <string>
#include <vector>

#include "analysis/validation_report.h"
#include "app/progress.h"
#include "core/bets/code_conversions.h"
#include "core/bets/working_files.h"
#include "core/filters/filter_context.h"
#include "core/filters/filter_factory.h"

namespace cf::app {

inline constexpr int kBatchProgressStep = 500;
inline constexpr std::string_view kBatchNoBets = "对不起，投注结果为空，请先进行投注操作！";

enum class BatchOutcome { Filtered, Refused, Cancelled, Failed };

struct BatchRunResult {
    BatchOutcome outcome = BatchOutcome::Refused;
    std::string message;  // the text for the user
    bets::CodeList kept;     // in input order (Filtered only)
    bets::CodeList removed;
};

struct BatchServices {
    const filters::FilterContext& context;
    filters::InvalidFilterQuestion ask;  // an invalid condition: go on?
    Progress& progress;
    std::filesystem::path programFolder;  // for the factory's long settings texts
};

// Judges `lines` under the plans; writes nothing.
BatchRunResult judgeBatch(const std::vector<analysis::TFltProjectSet>& plans, analysis::BatchTolerance tolerance,
                          const bets::CodeList& lines, BatchServices& services);

// The whole run over the working files: refuses without "~CurTZ.3d", then
// rewrites "~CurTZ.3d" with the kept and "~FltTZ.3d" with the removed lines;
// on any other outcome both files stay as they were. Hides the progress.
BatchRunResult runBatchFiltering(const std::vector<analysis::TFltProjectSet>& plans,
                                 analysis::BatchTolerance tolerance, const bets::WorkingFiles& files,
                                 BatchServices& services);

}  // namespace cf::app
