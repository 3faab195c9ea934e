#pragma once
// The batch plan list (批量方案过滤): ordered plan files with ticks and the
// batch tolerance, kept in ".3db" files and in "LastBat.tmp".

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "analysis/validation_report.h"
#include "base/status.h"

namespace cf::app {

inline constexpr std::string_view kLastBatchFile = "LastBat.tmp";

struct BatchPlanEntry {
    std::string path;
    bool ticked = false;  // counts toward the batch tolerance
    bool operator==(const BatchPlanEntry&) const = default;
};

struct BatchPlanList {
    std::vector<BatchPlanEntry> entries;
    analysis::BatchTolerance tolerance;  // off: 0 and 0
};

// "@1 1 --- --- PATH": the form written for each entry.
std::string batchPlanLine(const BatchPlanEntry& entry);

// The lines of a ".3db" file: "@" and "&" lines give tick and path, any
// other line is an unticked entry; a first entry "E|MIN-MAX" is the tolerance.
BatchPlanList parseBatchPlanLines(const std::vector<std::string>& lines);
// The file's lines: "E|MIN-MAX" first when the tolerance is on.
std::vector<std::string> batchPlanFileLines(const BatchPlanList& list);

// Nothing when the file does not exist or cannot be read (the list stays).
std::optional<BatchPlanList> readBatchPlanFile(const std::filesystem::path& file);
base::Status writeBatchPlanFile(const std::filesystem::path& file, const BatchPlanList& list);

// The plans of a run or a validation (trimmed paths, in list order), or the
// message refusing them: an empty list, or the first missing file.
struct PlanArray {
    std::vector<analysis::TFltProjectSet> plans;
    std::string refusal;  // empty when the plans can be used
};
PlanArray toPlanArray(const std::vector<BatchPlanEntry>& entries);

// Off means 0 to 0.
inline analysis::BatchTolerance effectiveTolerance(analysis::BatchTolerance t) {
    return t.on ? t : analysis::BatchTolerance{};
}

}  // namespace cf::app
