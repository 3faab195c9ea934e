#include <CLI/CLI.hpp>

#include "cli/commands.h"

namespace cf::cli {

void registerEditTools(CLI::App& /*tools*/, CliIo& /*io*/) {}

}  // namespace cf::cli
