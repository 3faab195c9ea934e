// codefilter-cli validate: filter validation of codes, bets or past draws.

#include <CLI/CLI.hpp>

#include "cli/commands.h"

namespace cf::cli {

void registerValidateCommands(CLI::App&, CliIo&) {}

}  // namespace cf::cli
