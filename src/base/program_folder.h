#pragma once
// The program folder: working files "~*", the configuration file, Data/,
// Soft/Mod/ and plug-ins. Resolved once at start.

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace cf::base {

// An environment variable's value; nothing when it is unset or empty.
std::optional<std::string> environment(const char* name);

struct ProgramFolderSources {
    std::optional<std::filesystem::path> homeOption;  // --home DIR
    std::optional<std::string> homeVariable;          // $CODEFILTER_HOME
    std::filesystem::path executableFolder;
    std::optional<std::string> xdgDataHome;           // $XDG_DATA_HOME
    std::optional<std::string> userHome;              // $HOME
};

// --home, else $CODEFILTER_HOME, else the executable's folder when writable
// (portable install), else $XDG_DATA_HOME/codefilter (~/.local/share/codefilter).
std::filesystem::path resolveProgramFolder(const ProgramFolderSources& sources);

// The sources of this process: the environment and /proc/self/exe.
ProgramFolderSources processProgramFolderSources(std::optional<std::filesystem::path> homeOption);

// The resolved folder, created when missing.
class ProgramFolder {
public:
    explicit ProgramFolder(std::filesystem::path root);

    const std::filesystem::path& root() const { return root_; }
    // The path of a file name in the program folder. Windows-style relative
    // names ("Soft\\Mod\\a.htm") are accepted.
    std::filesystem::path path(std::string_view fileName) const;

private:
    std::filesystem::path root_;
};

}  // namespace cf::base
