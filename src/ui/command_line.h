#pragma once
// The command line of the desktop programs, read before the QApplication
// exists: --help and a mistyped option answer on a terminal without a
// display, where creating the application would abort. Qt's own options
// (-platform, -style, -qwindowgeometry ...) pass through to the application.

#include <filesystem>
#include <iosfwd>
#include <optional>
#include <string_view>

namespace cf::ui {

struct ProgramUsage {
    std::string_view program;      // the name in the usage line
    std::string_view description;  // the line under it
    bool homeOption = false;       // offers --home DIR
};

struct ProgramArguments {
    // Set when the program ends at once: 0 after --help, 2 after a wrong argument.
    std::optional<int> exitStatus;
    std::optional<std::filesystem::path> home;
};

// Usage goes to `out`, errors to `err`.
ProgramArguments readProgramArguments(int argc, const char* const* argv, const ProgramUsage& usage,
                                      std::ostream& out, std::ostream& err);

}  // namespace cf::ui
