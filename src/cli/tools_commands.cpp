// The group "tools": the bet set tools, each working on the bet set read
// from standard input, one bet per line.

#include <CLI/CLI.hpp>

#include "cli/commands.h"

namespace cf::cli {

void registerToolsCommands(CLI::App& app, CliIo& io) {
    CLI::App* tools = app.add_subcommand("tools", "投注结果工具：合并、随机选注、27注校验、绝对保留、添加、替换、统计");
    tools->require_subcommand(1);
    registerMergeTools(*tools, io);
    registerEditTools(*tools, io);
    registerCheck27Tool(*tools, io);
}

}  // namespace cf::cli
