// codefilter-cli batch: several plan files run one after another over bet
// lines under the batch tolerance, and the ".3db" plan lists they come from.

#include <CLI/CLI.hpp>

#include <ostream>

#include "app/batch_plan_file.h"
#include "app/batch_run.h"
#include "app/progress.h"
#include "base/trim.h"
#include "cli/commands.h"
#include "cli/program_data.h"
#include "core/filters/settings_text.h"

namespace cf::cli {

namespace {

// Exit status when judgeBatch refuses a plan, distinct from the status 1 of other failures.
constexpr int kRefusedPlanStatus = 3;
// Upper bound for both ends of --batch-total.
constexpr int kBatchToleranceLimit = 10000;

// The plan options in command-line order, shared by "batch" and "write-3db".
struct PlanOptions {
    CLI::Option* ticked = nullptr;  // --plan: counts toward the batch tolerance
    CLI::Option* strict = nullptr;  // --plan-strict
    std::string total;              // --batch-total MIN-MAX

    // Each occurrence takes exactly one value, so "--plan a --plan b" keeps both, and their order
    // can be recovered from the parse order.
    void add(CLI::App* cmd) {
        ticked = cmd->add_option("--plan", "A plan file (.flt or .3dp) that counts toward the batch tolerance")
                     ->multi_option_policy(CLI::MultiOptionPolicy::TakeAll)
                     ->allow_extra_args(false);
        strict = cmd->add_option("--plan-strict", "A plan file whose every removal stands")
                     ->multi_option_policy(CLI::MultiOptionPolicy::TakeAll)
                     ->allow_extra_args(false);
        cmd->add_option("--batch-total", total, "Turn the batch tolerance on: MIN-MAX (0 to 10000) removing plans");
    }

    // The entries in the order given on the command line.
    std::vector<app::BatchPlanEntry> entries(const CLI::App& cmd) const {
        // parse_order lists an option once per occurrence, so a per-option counter indexes its
        // results. For example, "--plan a --plan-strict b --plan c" gives a ticked, b strict and c
        // ticked.
        std::vector<app::BatchPlanEntry> list;
        size_t nextTicked = 0;
        size_t nextStrict = 0;
        for (const auto* option : cmd.parse_order()) {
            if (option == ticked) list.push_back({ticked->results().at(nextTicked++), true});
            if (option == strict) list.push_back({strict->results().at(nextStrict++), false});
        }
        return list;
    }

    // The --batch-total range, or `fallback` without one.
    analysis::BatchTolerance tolerance(analysis::BatchTolerance fallback) const {
        if (total.empty()) return fallback;
        filters::RangeLine range;
        // Reuses the settings parser by prefixing "E|", so "0-1" gives min 0 and max 1. Reversed,
        // negative or over-limit ranges throw.
        const bool ok = filters::ParseRangeLine("E|" + total, 'e', range);
        if (!ok || range.min < 0 || range.max > kBatchToleranceLimit || range.min > range.max) {
            throw CliError("--batch-total expects MIN-MAX within 0-10000, e.g. 0-1");
        }
        // Giving --batch-total always turns the tolerance on.
        return {true, range.min, range.max};
    }
};

// A relative path of a ".3db" file: the current folder first, then the file's.
std::string resolvePlanPath(const std::string& path, const std::filesystem::path& listFile) {
    // The existence checks use the trimmed path, but the current-folder case returns the text
    // untrimmed. An error from exists counts as not found through ec.
    const std::filesystem::path plan = base::trimmed(path);
    std::error_code ec;
    if (plan.empty() || plan.is_absolute() || std::filesystem::exists(plan, ec)) return path;
    const auto beside = listFile.parent_path() / plan;
    // Suppose the list /x/a.3db names p.flt: p.flt is missing in the current folder but exists as
    // /x/p.flt, so /x/p.flt is returned. When neither exists, the text stays as given.
    return std::filesystem::exists(beside, ec) ? beside.string() : path;
}

app::BatchPlanList readListFile(const std::string& file) {
    auto list = app::readBatchPlanFile(file);
    if (!list) throw CliError("文件“" + file + "”无法读取。", 1);
    return *list;
}

void registerRun(CLI::App* cmd, CliIo& io) {
    // Shared state for the callback, which runs after this function has returned.
    auto plans = std::make_shared<PlanOptions>();
    auto listFile = std::make_shared<std::string>();
    auto removed = std::make_shared<bool>(false);
    auto yes = std::make_shared<bool>(false);
    auto issue = std::make_shared<std::string>();
    plans->add(cmd);
    cmd->add_option("--3db", *listFile, "A batch plan list (.3db): its plans come first, its tolerance unless "
                                        "--batch-total is given");
    cmd->add_flag("--removed", *removed, "Print the removed lines instead of the kept ones");
    cmd->add_flag("--yes", *yes, "Go on past invalid conditions (left out)");
    auto* issueOption = addIssueOption(cmd, *issue);
    cmd->callback([cmd, plans, listFile, removed, yes, issue, issueOption, &io] {
        // This callback also fires when read-3db or write-3db was chosen, and the run is skipped
        // then.
        if (!cmd->get_subcommands().empty()) return;
        app::BatchPlanList list;
        if (!listFile->empty()) {
            list = readListFile(*listFile);
            // The list's plans come first, resolved against the list's folder, and command-line
            // plans are appended after them.
            for (auto& entry : list.entries) entry.path = resolvePlanPath(entry.path, *listFile);
        }
        for (auto& entry : plans->entries(*cmd)) list.entries.push_back(entry);
        // --batch-total overrides the list's tolerance. Without it, the list's own tolerance
        // applies, which is default-constructed when no --3db is given.
        const auto tolerance = plans->tolerance(list.tolerance);
        // Bet lines come from standard input. Receiving none ends the command with status 1.
        const auto lines = readCodes({}, io.in);
        if (lines.empty()) throw CliError(std::string(app::kBatchNoBets), 1);
        const auto array = app::toPlanArray(list.entries);
        if (!array.refusal.empty()) throw CliError(array.refusal, 1);
        std::optional<ProgramData> program;
        // The history is loaded only when --issue was given. Otherwise the indicators and the
        // folder stay empty.
        if (issueOption->count() > 0) program.emplace(*cmd);
        const number::IndicatorContext indicators = program ? program->contextFor(*issue) : number::IndicatorContext{};
        const auto folder = program ? program->folder().root() : std::filesystem::path();
        filters::FilterContext context{indicators, folder};
        app::NoProgress progress;
        // Each invalid-condition question is echoed to standard error with its answer, which is
        // yes only with --yes.
        app::BatchServices services{context, [yes, &io](const std::string& question) {
                                        io.err << question << (*yes ? " 是" : " 否") << '\n';
                                        return *yes;
                                    },
                                    progress, folder};
        auto result = app::judgeBatch(array.plans, tolerance, lines, services);
        // A refused plan exits with status 3, and any other outcome but Filtered exits with status
        // 1.
        if (result.outcome == app::BatchOutcome::Refused) throw CliError(result.message, kRefusedPlanStatus);
        if (result.outcome != app::BatchOutcome::Filtered) throw CliError(result.message, 1);
        // The kept lines, or the removed ones with --removed, go to standard output; the summary
        // message goes to standard error.
        for (const auto& line : *removed ? result.removed : result.kept) io.out << line << '\n';
        io.err << result.message << '\n';
    });
}

void registerRead(CLI::App* batch, CliIo& io) {
    auto* cmd = batch->add_subcommand("read-3db", "Print a batch plan list: \"E|MIN-MAX\" when its tolerance is on, "
                                                  "then tick TAB path per plan");
    auto file = std::make_shared<std::string>();
    cmd->add_option("FILE", *file, "The .3db file")->required();
    cmd->callback([file, &io] {
        const auto list = readListFile(*file);
        // For example, "E|0-1" when the tolerance is on, then one tick TAB path line per plan.
        if (list.tolerance.on) io.out << "E|" << list.tolerance.min << '-' << list.tolerance.max << '\n';
        for (const auto& entry : list.entries) io.out << (entry.ticked ? 1 : 0) << '\t' << entry.path << '\n';
    });
}

void registerWrite(CLI::App* batch) {
    auto* cmd = batch->add_subcommand("write-3db", "Write a batch plan list from the plan options");
    auto plans = std::make_shared<PlanOptions>();
    auto file = std::make_shared<std::string>();
    cmd->add_option("OUT", *file, "The .3db file to write")->required();
    plans->add(cmd);
    cmd->callback([cmd, plans, file] {
        // write-3db takes its tolerance only from --batch-total; without that option, a
        // default-constructed tolerance is written.
        const app::BatchPlanList list{plans->entries(*cmd), plans->tolerance({})};
        if (auto s = app::writeBatchPlanFile(*file, list); !s) throw CliError(s.message(), 1);
    });
}

}  // namespace

void registerBatchCommands(CLI::App& app, CliIo& io) {
    auto* cmd = app.add_subcommand("batch", "Run plan files one after another over bet lines (standard input) under "
                                            "the batch tolerance; prints the kept lines");
    // A bare "batch" runs the plans; read-3db and write-3db are optional subcommands.
    cmd->require_subcommand(0, 1);
    registerRun(cmd, io);
    registerRead(cmd, io);
    registerWrite(cmd);
}

}  // namespace cf::cli
