#pragma once
// The program's own help: HTML pages named by number in a "help" folder of
// the program folder or of the executable's folder.

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "app/download_on_demand.h"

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

inline constexpr std::string_view kHelpDownloadQuestion = "帮助文档还未安装，是否从服务器下载该文件？";
inline constexpr std::string_view kHelpDownloadWork = "下载帮助文档";
inline constexpr std::string_view kHelpServerPath = "Down/sschmx/";

// A missing page as the server offers it ("Down/sschmx/help/101.htm"), for
// the program folder's help folder.
MissingFile missingHelpPage(const std::filesystem::path& programFolder, int page);

}  // namespace cf::app
