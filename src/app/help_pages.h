#pragma once
// The program's own help: HTML pages named by number in a "help" folder of
// the program folder or of the executable's folder.

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace cf::app {

inline constexpr std::string_view kHelpFolderName = "help";
inline constexpr int kMainHelpPage = 101;

// The two folders a page is looked for in, the program folder's first.
struct HelpFolders {
    std::filesystem::path programFolder;
    std::filesystem::path executableFolder;
};

// Page `page` (numbers below 100 give the first page, 101); nothing when
// neither help folder holds it.
std::optional<std::filesystem::path> findHelpPage(const HelpFolders& folders, int page);

// What the user is told when neither folder holds the page.
std::string missingHelpPageMessage(const HelpFolders& folders, int page);

}  // namespace cf::app
