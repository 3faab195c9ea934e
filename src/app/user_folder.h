#pragma once
// The folder every open and save dialog starts in. A configured folder that
// does not exist yet is created; when that fails the dialogs start in the
// user's home, never in a folder that is not there.

#include <filesystem>

namespace cf::app {

std::filesystem::path usableUserFolder(const std::filesystem::path& configured, const std::filesystem::path& home);

// $HOME, or the current folder when it is not set.
std::filesystem::path userHome();

}  // namespace cf::app
