/*
 * Converts between the lines of a batch plan file and a BatchPlanList, reads and writes such
 * files, and turns entries into the plan array a run needs. Parsing makes each line an entry, then
 * takes a first entry that parses as a range line off the list as the tolerance. Writing puts the
 * "E|MIN-MAX" line back first when the tolerance is on.
 */
#include "app/batch_plan_file.h"

#include "base/text_file.h"
#include "base/trim.h"
#include "core/filters/settings_text.h"

namespace cf::app {

namespace {

constexpr std::string_view kEmptyList = "对不起，请选择添加过滤方案文件后再进行批量过滤！";
constexpr std::string_view kMissingPlan = "过滤方案文件不存在，请检查或删除后重试！\r\n";

// Where the path starts in the current ("@") and the older ("&") form.
constexpr size_t kCurrentPathStart = 13;
constexpr size_t kOlderPathStart = 5;

BatchPlanEntry entryOfLine(const std::string& line) {
    // Any other line, an empty one included, becomes an unticked entry holding the whole line.
    if (line.empty() || (line[0] != '@' && line[0] != '&')) return {line, false};
    const size_t start = line[0] == '@' ? kCurrentPathStart : kOlderPathStart;
    // For "@1 1 --- --- a.flt", the second character '1' ticks the entry, and the path starts at
    // 13, giving "a.flt".
    const bool ticked = line.size() > 1 && line[1] == '1';
    // A line shorter than its path start gives an empty path rather than throwing.
    return {start < line.size() ? line.substr(start) : std::string(), ticked};
}

}  // namespace

std::string batchPlanLine(const BatchPlanEntry& entry) {
    return std::string("@") + (entry.ticked ? "1" : "0") + " 1 --- --- " + entry.path;
}

BatchPlanList parseBatchPlanLines(const std::vector<std::string>& lines) {
    BatchPlanList list;
    for (const auto& line : lines) list.entries.push_back(entryOfLine(line));
    filters::RangeLine range;
    // Only the first entry is tested; when it parses, its values become the tolerance and the
    // entry is removed.
    if (!list.entries.empty() && filters::ParseRangeLine(list.entries.front().path, 'e', range)) {
        list.tolerance = {true, range.min, range.max};
        list.entries.erase(list.entries.begin());
    }
    return list;
}

std::vector<std::string> batchPlanFileLines(const BatchPlanList& list) {
    std::vector<std::string> lines;
    if (list.tolerance.on) {
        lines.push_back("E|" + std::to_string(list.tolerance.min) + "-" + std::to_string(list.tolerance.max));
    }
    for (const auto& entry : list.entries) lines.push_back(batchPlanLine(entry));
    return lines;
}

std::optional<BatchPlanList> readBatchPlanFile(const std::filesystem::path& file) {
    std::error_code ec;
    // A missing or non-regular file gives nothing, the same as a read failure.
    if (!std::filesystem::is_regular_file(file, ec)) return std::nullopt;
    auto lines = base::readTextLines(file);
    if (!lines) return std::nullopt;
    return parseBatchPlanLines(*lines);
}

base::Status writeBatchPlanFile(const std::filesystem::path& file, const BatchPlanList& list) {
    return base::writeTextLines(file, batchPlanFileLines(list));
}

PlanArray toPlanArray(const std::vector<BatchPlanEntry>& entries) {
    if (entries.empty()) return {{}, std::string(kEmptyList)};
    PlanArray array;
    for (const auto& entry : entries) {
        // The trimmed path is checked and stored, but the refusal shows the untrimmed one.
        std::filesystem::path path = base::trimmed(entry.path);
        std::error_code ec;
        // The first missing file ends the loop and drops the plans gathered so far.
        if (!std::filesystem::exists(path, ec)) return {{}, std::string(kMissingPlan) + entry.path};
        array.plans.push_back({path, entry.ticked});
    }
    return array;
}

}  // namespace cf::app
