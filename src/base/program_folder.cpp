/*
 * Decides where the program keeps its files and builds paths inside that folder.
 * processProgramFolderSources gathers the candidates from the command-line option, the environment
 * and the /proc/self/exe link. resolveProgramFolder picks the first usable one in a fixed order.
 * ProgramFolder makes the chosen folder absolute, creates it, and maps file names to paths beneath
 * it.
 */
#include "base/program_folder.h"

#include <unistd.h>

#include <cstdlib>

namespace cf::base {

std::optional<std::string> environment(const char* name) {
    const char* value = std::getenv(name);
    // An empty value counts as unset, so an empty CODEFILTER_HOME falls through to the next source
    // instead of resolving to an empty path.
    if (value == nullptr || *value == '\0') return std::nullopt;
    return std::string(value);
}

namespace {

bool writable(const std::filesystem::path& folder) {
    return !folder.empty() && ::access(folder.c_str(), W_OK) == 0;
}

}  // namespace

std::filesystem::path resolveProgramFolder(const ProgramFolderSources& s) {
    if (s.homeOption) return *s.homeOption;
    if (s.homeVariable) return *s.homeVariable;
    if (writable(s.executableFolder)) return s.executableFolder;
    if (s.xdgDataHome) return std::filesystem::path(*s.xdgDataHome) / "codefilter";
    return std::filesystem::path(s.userHome.value_or(".")) / ".local" / "share" / "codefilter";
}

ProgramFolderSources processProgramFolderSources(std::optional<std::filesystem::path> homeOption) {
    std::error_code ec;
    // When the link cannot be read, ec is set and the executable folder stays empty, which
    // writable() rejects.
    auto exe = std::filesystem::read_symlink("/proc/self/exe", ec);
    return ProgramFolderSources{std::move(homeOption), environment("CODEFILTER_HOME"),
                                ec ? std::filesystem::path() : exe.parent_path(),
                                environment("XDG_DATA_HOME"), environment("HOME")};
}

ProgramFolder::ProgramFolder(std::filesystem::path root) : root_(std::filesystem::absolute(root)) {
    std::filesystem::create_directories(root_);
}

std::filesystem::path ProgramFolder::path(std::string_view fileName) const {
    std::string name(fileName);
    for (char& c : name) {
        if (c == '\\') c = '/';
    }
    return root_ / name;
}

}  // namespace cf::base
