// codefilter-cli plan: the betting plan calculator, one issue per line.

#include <CLI/CLI.hpp>

#include <map>
#include <memory>
#include <vector>
#include <ostream>

#include "app/invest_form.h"
#include "app/invest_table.h"
#include "cli/commands.h"

namespace cf::cli {

namespace {

using app::InvestForm;

// Options that fall back to the play type's or the target's default.
struct DefaultedOption {
    const char* name;
    // Pointer to the InvestForm string member that receives the typed text and that form() copies
    // into the defaulted form when the option was given.
    std::string InvestForm::*field;
    const char* help;
};

// Each entry becomes an optional flag in registerPlanCommands and, when given, overrides the
// matching field of the play type's defaults in PlanCommand::form. A new entry here needs no other
// code.
constexpr DefaultedOption kDefaulted[] = {
    {"--bets", &InvestForm::bets, "bets per issue (投入注数)"},
    {"--start", &InvestForm::startMultiple, "start multiple (起始倍数)"},
    {"--prize", &InvestForm::prize, "prize per bet in yuan (单注奖金)"},
    {"--yield", &InvestForm::yield, "mode 0: yield of every issue in percent"},
    {"--top-issues", &InvestForm::topIssues, "mode 1: number K of first issues"},
    {"--first-yield", &InvestForm::firstYield, "mode 1: yield of issues 1..K in percent"},
    {"--later-yield", &InvestForm::laterYield, "mode 1: yield of the issues after K in percent"},
    {"--gain", &InvestForm::gain, "mode 2: cumulative gain in yuan"},
};

// The keys are the only texts accepted for --play and --mode, because CLI::IsMember checks against
// them; so the .at lookups in form() find a key for any parsed command.
const std::map<std::string, tools::PlayType> kPlays{
    {"zx", tools::PlayType::Zx}, {"z3", tools::PlayType::Z3}, {"z6", tools::PlayType::Z6}};
const std::map<std::string, tools::TargetMode> kModes{
    {"0", tools::TargetMode::WholeYield}, {"1", tools::TargetMode::SplitYield}, {"2", tools::TargetMode::Gain}};

// Returns the map's keys in its sorted order, for example "0", "1", "2" for kModes.
template <typename T>
std::vector<std::string> keys(const std::map<std::string, T>& map) {
    std::vector<std::string> names;
    for (const auto& entry : map) names.push_back(entry.first);
    return names;
}

// Keeps the typed values in `given` next to the parsed subcommand, so form() can tell an option
// that was given from one left at its default through command->count.
struct PlanCommand {
    InvestForm given;
    std::string play;
    std::string mode;
    CLI::App* command = nullptr;

    // Starts from the play type's defaults and then takes the issue count and mode. Each defaulted
    // field is copied only when its option appeared: with just --bets 2, the start multiple, prize
    // and yields stay the play's defaults.
    InvestForm form() const {
        InvestForm form = InvestForm::defaults(kPlays.at(play));
        form.issueCount = given.issueCount;
        form.mode = kModes.at(mode);
        for (const auto& option : kDefaulted) {
            if (command->count(option.name) > 0) form.*option.field = given.*option.field;
        }
        return form;
    }

    void run(CliIo& io) const {
        tools::PlanInputs inputs;
        try {
            // An input error from readPlanInputs is turned into a CliError that carries its
            // message.
            inputs = app::readPlanInputs(form());
        } catch (const app::InvestInputError& e) {
            throw CliError(e.what());
        }
        const tools::Plan plan = tools::computePlan(inputs);
        for (const auto& row : app::investRows(plan)) {
            // Cells are separated by tabs, with none before the first cell or after the last.
            for (std::size_t c = 0; c < row.size(); ++c) io.out << (c > 0 ? "\t" : "") << row[c];
            io.out << '\n';
        }
        // The table is flushed before the does-not-fit error is thrown, so all rows are already
        // out when the command exits with status 1.
        io.out.flush();
        if (!plan.fits) throw CliError(std::string(app::kPlanDoesNotFit), 1);
    }
};

}  // namespace

void registerPlanCommands(CLI::App& app, CliIo& io) {
    auto plan = std::make_shared<PlanCommand>();
    CLI::App* cmd = app.add_subcommand(
        "plan",
        "Betting plan: one issue per line, the cells 期数 to 收益率 separated by tabs; "
        "exit status 1 when the plan does not fit");
    // command must be set before the callback runs, because form() reads the option counts through
    // it.
    plan->command = cmd;
    cmd->add_option("--issues", plan->given.issueCount, "number of issues (投入期数)")->required()->type_name("N");
    cmd->add_option("--play", plan->play, "play type: zx 直选, z3 组三, z6 组六")
        ->required()
        ->check(CLI::IsMember(keys(kPlays)));
    cmd->add_option("--mode", plan->mode, "target: 0 whole-plan yield, 1 split yield, 2 cumulative gain")
        ->required()
        ->check(CLI::IsMember(keys(kModes)));
    for (const auto& option : kDefaulted) {
        cmd->add_option(option.name, plan->given.*option.field, option.help)->type_name("N");
    }
    cmd->callback([plan, &io] { plan->run(io); });
}

}  // namespace cf::cli
