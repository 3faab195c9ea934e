// codefilter-cli: the engine of codefilter for scripting and end-to-end tests.
// Output is UTF-8, one item per line.

#include <CLI/CLI.hpp>

#include <iostream>

#include "cli/cli_io.h"
#include "cli/commands.h"
#include "cli/program_data.h"

int main(int argc, char** argv) {
    CLI::App app{"codefilter-cli: three-digit lottery codes, indicators and filters from the command line",
                 "codefilter-cli"};
    // fallthrough lets options of the main app, such as --home, also be given after the
    // subcommand.
    app.require_subcommand(1);
    app.fallthrough();
    cf::cli::addHomeOption(app);
    cf::cli::CliIo io{std::cin, std::cout, std::cerr};
    cf::cli::registerAllCommands(app, io);
    try {
        // The subcommand callbacks run inside parse(), so a CliError thrown by any command is
        // caught below.
        app.parse(argc, argv);
    } catch (const CLI::CallForHelp& e) {
        return app.exit(e);
    } catch (const CLI::CallForAllHelp& e) {
        return app.exit(e);
    } catch (const CLI::ParseError& e) {
        // A malformed command line exits with the same status 2 as bad input.
        std::cerr << "codefilter-cli: " << e.what() << " (see --help)\n";
        return cf::cli::kBadInputStatus;
    } catch (const cf::cli::CliError& e) {
        std::cerr << "codefilter-cli: " << e.what() << "\n";
        // CliError carries status 2 for bad input, or 1 for an operation that failed.
        return e.status();
    }
    return 0;
}
