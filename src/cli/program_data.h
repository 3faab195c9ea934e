#pragma once
// The program folder of "--home" (resolved like the desktop program) with its
// configuration and draw database, for the commands that read the draws, and
// the "--issue" option that sets the selected issue of the IndicatorContext.

#include <memory>
#include <string>

#include "app/program_start.h"
#include "core/number/indicator_context.h"
#include "data/dm_3d.h"
#include "data/kj_info.h"

namespace CLI {
class App;
class Option;
}  // namespace CLI

namespace cf::cli {

// Adds the global "--home DIR" option to the program.
void addHomeOption(CLI::App& app);

class ProgramData {
public:
    // Opens the database of the program folder that `command`'s "--home" names;
    // throws CliError when it cannot be opened.
    explicit ProgramData(const CLI::App& command);

    base::ProgramFolder& folder() { return environment_.folder; }
    base::TExtIniFile& config() { return *environment_.config; }
    data::Tdm3D& db() { return *db_; }
    // The draw history, loaded on first use.
    data::TKjInfo& history();

    // The selected issue with its reference result, over the loaded history.
    number::IndicatorContext contextFor(const std::string& issue);

private:
    app::ProgramEnvironment environment_;
    std::unique_ptr<data::Tdm3D> db_;
    std::unique_ptr<data::TKjInfo> history_;
};

// "--issue X": the issue the indicators are for; the reference result is the
// newest drawn result before it.
CLI::Option* addIssueOption(CLI::App* command, std::string& issue);

}  // namespace cf::cli
