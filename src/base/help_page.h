#pragma once
// Help pages are HTML files named by number in the help folder.

#include <filesystem>
#include <string>

namespace cf::base {

// Page N of the help folder; numbers below 100 open the first page, 101.
inline std::filesystem::path helpPagePath(const std::filesystem::path& helpFolder, int page) {
    return helpFolder / (std::to_string(page < 100 ? 101 : page) + ".htm");
}

}  // namespace cf::base
