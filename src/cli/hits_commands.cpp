// codefilter-cli hits: the hit query of bets against a drawn code.

#include <CLI/CLI.hpp>

#include "cli/commands.h"

namespace cf::cli {

void registerHitsCommands(CLI::App&, CliIo&) {}

}  // namespace cf::cli
