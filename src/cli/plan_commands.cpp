#include <CLI/CLI.hpp>

#include "cli/commands.h"

namespace cf::cli {

void registerPlanCommands(CLI::App&, CliIo&) {}

}  // namespace cf::cli
