// codefilter-cli plugins: the registered filter plug-ins of --home ("list")
// and registering a library ("add", the manager's "添加" and "确定" at once).

#include <CLI/CLI.hpp>

#include <ostream>

#include "app/plugin_manager.h"
#include "cli/cli_dialogs.h"
#include "cli/commands.h"
#include "cli/program_data.h"

namespace cf::cli {

namespace {

// The library's details go to standard error and count as accepted; a
// failure message ends the command.
class AddDialogs : public CliDialogs {
public:
    explicit AddDialogs(CliIo& io) : CliDialogs(io, true) {}
    void information(std::string_view text) override { throw CliError(std::string(text), 1); }
    void warning(std::string_view text) override { information(text); }
    void error(std::string_view text) override { information(text); }
};

void printRow(CliIo& io, const filters::PluginEntry& entry) {
    io.out << entry.name << '\t' << entry.version << '\t' << entry.maker << '\t' << entry.file << '\n';
}

}  // namespace

void registerPluginsCommands(CLI::App& app, CliIo& io) {
    auto* plugins = app.add_subcommand("plugins", "Filter plug-ins registered in the configuration of --home");
    plugins->require_subcommand(1);
    auto* list = plugins->add_subcommand("list", "One line per plug-in: name, version, maker, file (TAB-separated)");
    list->callback([list, &io] {
        ProgramData program(*list);
        for (const auto& entry : filters::readPluginRegistry(program.config())) printRow(io, entry);
    });
    auto file = std::make_shared<std::string>();
    auto* add = plugins->add_subcommand(
        "add", "Register a plug-in library: shows its name, version, maker and SHA-256 on standard error");
    add->add_option("FILE", *file, "the plug-in's shared object")->required();
    add->callback([add, file, &io] {
        ProgramData program(*add);
        AddDialogs dialogs(io);
        app::PluginManager manager(dialogs, program.config(), program.folder().root());
        manager.addFile(*file);
        if (auto s = manager.save(); !s) throw CliError(s.message(), 1);
        printRow(io, filters::readPluginRegistry(program.config()).back());
    });
}

}  // namespace cf::cli
