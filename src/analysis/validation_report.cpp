/*
 * Runs filter conditions over lines of codes and turns the verdicts into an HTML report or into
 * plain results. buildSingleReport prepares the given factory once and writes one block per line,
 * holding each filter's diagnosis. buildBatchReport loads each plan in turn into one factory,
 * prepares it, and records per line whether the plan removed it; it then writes one row per line
 * with the count of removing plans. judgeLines writes no markup and caches its verdicts by code.
 * Both report builders show progress, check for cancel at fixed steps, and hide the window on
 * every exit.
 */
#include "analysis/validation_report.h"

#include <unordered_map>

#include "analysis/report_markup.h"

namespace cf::analysis {

namespace {

constexpr std::string_view kChecking = "正在进行过滤条件校验，请稍等 ...";
constexpr std::string_view kPlanRun = "正在进行批量过滤处理，请稍等 ...\r\n>> ";
constexpr std::string_view kSettingsRefused = "过滤条件设置错误，过滤操作被取消！\r\n";
constexpr std::string_view kCurrentBetFile = "~CurTZ.3d";
// Cancel is checked every 20 lines in the single report and every 500 lines per plan in the batch
// report.
constexpr std::size_t kSingleStep = 20;
constexpr std::size_t kBatchStep = 500;

// The progress window closes however the report ends.
struct HideOnExit {
    base::Progress& progress;
    // Each builder declares this first, so the window is hidden on early returns and on the
    // exception paths too.
    ~HideOnExit() { progress.hide(); }
};

// Shows the progress window (clearing the cancel flag) for a loop over the lines.
class ProgressShown {
public:
    // Sets the checking text and starts at zero; the batch report later replaces the text for each
    // plan.
    ProgressShown(base::Progress& progress, std::size_t lines) : progress_(progress) {
        progress_.setMaximum(static_cast<int>(lines));
        progress_.setText(kChecking);
        progress_.setPosition(0);
    }

    // A check point of the loop: true when the user pressed cancel.
    bool stopAt(std::size_t position) {
        progress_.setPosition(static_cast<int>(position));
        progress_.pump();
        return progress_.cancelled();
    }

private:
    base::Progress& progress_;
};

// A result that carries a message is not ok(), whatever its markup holds.
ReportResult failed(std::string message) {
    ReportResult result;
    result.message = std::move(message);
    return result;
}

// The single report's code blocks, up to the end or a cancel; false when cancelled.
bool writeCodeBlocks(const filters::TFilterFactory3D& factory, const std::vector<std::string>& lines, bool showAll,
                     ProgressShown& shown, std::string& markup) {
    // One result per filter, kept across lines and handed to Diagnose for each code.
    std::vector<filters::TDebugResult> results(factory.FilterCount());
    for (std::size_t k = 0; k < lines.size(); ++k) {
        // Example: with 45 lines, cancel is checked at k = 0, 20 and 40.
        if (k % kSingleStep == 0 && shown.stopAt(k)) return false;
        const std::string_view code = codeOfLine(lines[k]);
        for (int f = 0; f < factory.FilterCount(); ++f) factory.FilterAt(f)->Diagnose(code, showAll, results[f]);
        const std::size_t before = markup.size();
        markup::appendCodeBlock(markup, lines[k], results);
        // Blocks are much alike: room for all of them at once spares the
        // copies of a page of megabytes growing step by step.
        if (k == 0) markup.reserve(markup.size() + (markup.size() - before) * lines.size() * 5 / 4);
    }
    return true;
}

// What the batch report keeps per line while the plans run.
struct PlanVerdicts {
    // The number of plans that removed the line; it is compared with the tolerance after all plans
    // have run.
    int removals = 0;
    std::string cells;  // one cell per plan that judged the line
};

// Judges every line under one loaded and prepared plan; false when cancelled.
bool judgeUnderPlan(const filters::TFilterFactory3D& factory, std::size_t plan, const std::vector<std::string>& lines,
                    ProgressShown& shown, std::vector<PlanVerdicts>& verdicts) {
    for (std::size_t j = 0; j < lines.size(); ++j) {
        // Example: with 1200 lines, cancel is checked at j = 0, 500 and 1000 within every plan.
        if (j % kBatchStep == 0 && shown.stopAt(plan + j)) return false;
        const bool removed = factory.IsRemoved(codeOfLine(lines[j]));
        verdicts[j].removals += removed ? 1 : 0;
        verdicts[j].cells += markup::planCell(removed);
    }
    return true;
}

bool removedUnderBatch(BatchTolerance tolerance, int removals) {
    // Example: with on off, a single removal is enough. With on, min 1 and max 2, a line removed
    // by 0 or 3 plans counts as removed, and a line removed by 1 or 2 plans is kept.
    return (!tolerance.on && removals > 0) || removals < tolerance.min || removals > tolerance.max;
}

struct CodeVerdict {
    bool removed = false;
    std::vector<std::string> failedFilters;
};

// result is one object passed in by the caller and filled by each Diagnose; only the names of
// filters with a nonzero TotalErr are kept.
CodeVerdict judgeCode(const filters::TFilterFactory3D& factory, std::string_view code, int totalMin, int totalMax,
                      filters::TDebugResult& result) {
    CodeVerdict verdict;
    // The removal verdict comes from removedUnderTotal over all filters and the total range, apart
    // from the per-filter diagnosis below.
    verdict.removed = filters::removedUnderTotal(factory.filters(), code, totalMin, totalMax);
    for (const auto& filter : factory.filters()) {
        filter->Diagnose(code, false, result);
        if (result.TotalErr != 0) verdict.failedFilters.push_back(result.FltName);
    }
    return verdict;
}

}  // namespace

std::string_view codeOfLine(std::string_view line) {
    const auto dash = line.find('-');
    // Example: "001-123" gives "123", and "123" stays whole. The 100-character limit is clamped at
    // the end of the line.
    return dash == std::string_view::npos ? line : line.substr(dash + 1, 100);
}

ReportResult buildSingleReport(filters::TFilterFactory3D& factory, const std::vector<std::string>& lines, bool showAll,
                               const ValidationRun& run) {
    const HideOnExit hide{run.progress};
    ReportResult report;
    markup::appendPageHead(report.markup, markup::kSingleTitle, true);
    markup::appendSingleHeader(report.markup);
    try {
        // A refused preparation ends the run with a message and no page.
        if (!factory.PrepareAll(run.context, run.ask)) return failed(std::string(kSettingsRefused));
        ProgressShown shown(run.progress, lines.size());
        // A cancel still returns the page, with the blocks written so far, closed by
        // appendPageEnd.
        report.cancelled = !writeCodeBlocks(factory, lines, showAll, shown, report.markup);
    } catch (const filters::FilterError& e) {
        return failed(e.what());
    }
    markup::appendPageEnd(report.markup);
    return report;
}

ReportResult buildBatchReport(const std::vector<TFltProjectSet>& plans, BatchTolerance tolerance,
                              const std::vector<std::string>& lines, const ValidationRun& run) {
    const HideOnExit hide{run.progress};
    if (lines.empty()) {
        const bool betsExist = std::filesystem::exists(run.context.programFolder / kCurrentBetFile);
        return failed(std::string(betsExist ? kNoCurrentBets : kNoRemovedBets));
    }
    std::vector<PlanVerdicts> verdicts(lines.size());
    bool cancelled = false;
    ProgressShown shown(run.progress, lines.size());
    // One factory serves every plan; each plan is loaded into it in turn before PrepareAll runs.
    filters::TFilterFactory3D factory(run.context.programFolder);
    // Stops after the plan in which cancel was pressed, so later plans are never run.
    for (std::size_t i = 0; i < plans.size() && !cancelled; ++i) {
        const std::string name = plans[i].FileName.string();
        run.progress.setText(std::string(kPlanRun) + name);
        try {
            factory.LoadFromFile(plans[i].FileName);
            // The plan's file name follows the refusal text, so the message names the plan that
            // failed.
            if (!factory.PrepareAll(run.context, run.ask)) return failed(std::string(kSettingsRefused) + name);
            cancelled = !judgeUnderPlan(factory, i, lines, shown, verdicts);
        } catch (const filters::FilterFileError& e) {
            return failed(name + ": " + e.what());
        } catch (const filters::FilterError& e) {
            return failed(e.what());
        }
    }
    ReportResult report;
    report.cancelled = cancelled;
    const int planCount = static_cast<int>(plans.size());
    markup::appendPageHead(report.markup, markup::kBatchTitle, false);
    markup::appendBatchHeader(report.markup, planCount);
    for (std::size_t j = 0; j < lines.size(); ++j) {
        // A cancel in the first plan leaves the later lines unjudged: they are left out.
        if (planCount > 0 && verdicts[j].cells.empty()) continue;
        const int removals = verdicts[j].removals;
        markup::appendBatchRow(report.markup, lines[j], removedUnderBatch(tolerance, removals), removals,
                               verdicts[j].cells, markup::batchWidth(planCount));
    }
    markup::appendPageEnd(report.markup);
    return report;
}

std::vector<LineVerdict> judgeLines(const filters::TFilterFactory3D& factory, const std::vector<std::string>& lines,
                                    int totalMin, int totalMax) {
    // Past draws repeat codes (there are 1000 of them): each code is judged once.
    std::unordered_map<std::string_view, CodeVerdict> judged;
    std::vector<LineVerdict> verdicts;
    verdicts.reserve(lines.size());
    filters::TDebugResult result;
    for (const auto& line : lines) {
        const std::string_view code = codeOfLine(line);
        // try_emplace adds a default entry only for an unseen code, and judgeCode then fills it. A
        // repeated code reuses the stored verdict, and the keys are views into lines, which
        // outlive the map.
        auto [at, added] = judged.try_emplace(code);
        if (added) at->second = judgeCode(factory, code, totalMin, totalMax, result);
        verdicts.push_back({line, at->second.removed, at->second.failedFilters});
    }
    return verdicts;
}

}  // namespace cf::analysis
