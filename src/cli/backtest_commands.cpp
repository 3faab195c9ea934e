// codefilter-cli backtest: a walk-forward backtest of a filter plan.

#include <CLI/CLI.hpp>

#include "cli/commands.h"

namespace cf::cli {

void registerBacktestCommands(CLI::App&, CliIo&) {}

}  // namespace cf::cli
