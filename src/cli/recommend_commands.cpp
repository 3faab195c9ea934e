#include <CLI/CLI.hpp>

#include "cli/commands.h"

namespace cf::cli {

void registerRecommendCommands(CLI::App& /*app*/, CliIo& /*io*/) {}

}  // namespace cf::cli
