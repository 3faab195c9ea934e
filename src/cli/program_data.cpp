/*
 * Finds the program folder named by the root command's --home option and builds a ProgramData from
 * it. The program environment with folder and configuration is set up first, then the draw
 * database for the configured lottery is opened. The draw history is loaded only on its first
 * request, and contextFor requests it. Folder failures become CliError with kBadInputStatus, and
 * database or history failures become CliError with status 1.
 */
#include "cli/program_data.h"

#include <CLI/CLI.hpp>
#include <filesystem>
#include <optional>

#include "app/config_keys.h"
#include "cli/cli_io.h"
#include "data/issue_context.h"

namespace cf::cli {

namespace {

constexpr const char* kHomeOption = "--home";

// Walks up to the root app because --home is registered there, while `command` may be a nested
// subcommand such as "stats miss". An option that is absent or not given yields nullopt, and
// startProgram then chooses the folder.
std::optional<std::filesystem::path> homeOf(const CLI::App& command) {
    const CLI::App* root = &command;
    while (root->get_parent()) root = root->get_parent();
    const CLI::Option* home = root->get_option_no_throw(kHomeOption);
    if (!home || home->count() == 0) return std::nullopt;
    return std::filesystem::path(home->as<std::string>());
}

}  // namespace

void addHomeOption(CLI::App& app) {
    app.add_option(kHomeOption,
                   "Program folder (default: $CODEFILTER_HOME, the program's folder when writable, "
                   "else $XDG_DATA_HOME/codefilter)");
}

namespace {

app::ProgramEnvironment startOrExplain(const CLI::App& command) {
    try {
        return app::startProgram(homeOf(command));
    } catch (const app::ProgramFolderError& e) {
        throw CliError(e.what(), kBadInputStatus);
    }
}

}  // namespace

// environment_ is built in the initialiser list, before the body that uses folder() and config()
// to open the database.
ProgramData::ProgramData(const CLI::App& command) : environment_(startOrExplain(command)) {
    try {
        db_ = std::make_unique<data::Tdm3D>(folder(), readKey(config(), app::config::kCurLotteryId));
    } catch (const data::DatabaseError& e) {
        throw CliError(e.what(), 1);
    }
}

data::TKjInfo& ProgramData::history() {
    // The history is built and loaded on the first call and kept for later calls; a load failure
    // ends the command with status 1.
    if (!history_) {
        history_ = std::make_unique<data::TKjInfo>(*db_);
        if (const auto loaded = history_->Load(); !loaded) throw CliError(loaded.message(), 1);
    }
    return *history_;
}

number::IndicatorContext ProgramData::contextFor(const std::string& issue) {
    return data::indicatorContextFor(*db_, history(), issue);
}

CLI::Option* addIssueOption(CLI::App* command, std::string& issue) {
    return command->add_option("--issue", issue,
                               "Selected issue (stored form, e.g. 250120012); the history and the reference "
                               "result come from the draw database of --home");
}

}  // namespace cf::cli
