/*
 * Picks the start folder for file dialogs: the configured one, created when needed, or else the
 * home folder taken from HOME or the current directory.
 */
#include "app/user_folder.h"

#include <cstdlib>
#include <system_error>

namespace cf::app {

std::filesystem::path usableUserFolder(const std::filesystem::path& configured, const std::filesystem::path& home) {
    std::error_code ec;
    // Creation errors are ignored. What decides is whether the folder exists afterwards, so an
    // already existing folder is returned just like a newly made one.
    std::filesystem::create_directories(configured, ec);
    return std::filesystem::is_directory(configured, ec) ? configured : home;
}

std::filesystem::path userHome() {
    const char* home = std::getenv("HOME");
    // An empty HOME is treated the same as an unset one.
    return home && *home ? std::filesystem::path(home) : std::filesystem::current_path();
}

}  // namespace cf::app
