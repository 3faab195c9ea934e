#include <CLI/CLI.hpp>

#include "cli/commands.h"

namespace cf::cli {

void registerCheck27Tool(CLI::App& /*tools*/, CliIo& /*io*/) {}

}  // namespace cf::cli
