// codefilter-cli recommend: the smart recommendation for a selected issue
// over the draws of --home, with the bases the window's check boxes offer.

#include <CLI/CLI.hpp>

#include <memory>
#include <string>
#include <vector>

#include "cli/commands.h"
#include "cli/program_data.h"
#include "tools/smart_vouch.h"

namespace cf::cli {

namespace {

// The raw option values: the selected issue, the basis names as typed, and whether to print the
// generated filters first.
struct RecommendOptions {
    std::string issue;
    std::vector<std::string> bases;
    bool showLines = false;
};

// Sets one tick per named basis in a value-initialised VouchBases, indexed by the basis's enum
// value. An unknown name throws, a repeated name sets the same tick again, and no names leave
// every tick false.
tools::VouchBases basesOf(const std::vector<std::string>& names) {
    tools::VouchBases ticks{};
    for (const auto& name : names) {
        const auto basis = tools::findVouchBasis(name);
        if (!basis) throw CliError("--basis: \"" + name + "\" is not a recommendation basis");
        ticks[static_cast<std::size_t>(*basis)] = true;
    }
    return ticks;
}

void runRecommend(const CLI::App& cmd, const RecommendOptions& o, CliIo& io) {
    // The basis names are checked before ProgramData opens the folder, so a bad name fails without
    // reading the draws.
    const auto bases = basesOf(o.bases);
    ProgramData program(cmd);
    tools::TSmartVouch vouch(program.folder().root());
    vouch.Bases = bases;
    // contextFor loads the draw history on first use and builds the selected issue's context from
    // it.
    const auto context = program.contextFor(o.issue);
    if (const auto done = vouch.Recommend(context); !done) throw CliError(done.message(), 1);
    // The generated filters are printed only after Recommend succeeded, each as NAME=SETTINGS and
    // ahead of the codes.
    if (o.showLines)
        for (const auto& filter : vouch.GeneratedFilters()) io.out << filter.name << '=' << filter.settings << '\n';
    for (const auto& code : vouch.Result()) io.out << code << '\n';
}

// Joins the caption of every basis, in vouchBases order, with ", " for the --basis help text.
std::string basisNames() {
    std::string names;
    for (const auto basis : tools::vouchBases())
        names += (names.empty() ? "" : ", ") + std::string(tools::vouchBasisCaption(basis));
    return names;
}

}  // namespace

void registerRecommendCommands(CLI::App& app, CliIo& io) {
    auto* cmd = app.add_subcommand(
        "recommend", "Smart recommendation (智能荐号): the codes from 000 to 999 that the common filter, the history "
                     "filter and the filters built from the bases' lines all pass, ascending");
    auto o = std::make_shared<RecommendOptions>();
    addIssueOption(cmd, o->issue)->required();
    cmd->add_option("--basis", o->bases, "A recommendation basis, repeatable: " + basisNames());
    cmd->add_flag("--show-lines", o->showLines, "First print each generated filter as NAME=SETTINGS");
    cmd->callback([cmd, o, &io] { runRecommend(*cmd, *o, io); });
}

}  // namespace cf::cli
