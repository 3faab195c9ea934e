/*
 * Finds the program's numbered help pages. The program folder's help folder is searched first,
 * then the executable's folder when it differs, and the same folder list builds the message shown
 * when neither holds the page. missingHelpPage pairs a page's path on the server with its place in
 * the program folder.
 */
#include "app/help_pages.h"

#include <vector>

#include "base/help_page.h"

namespace cf::app {

namespace {

// A portable install has one folder for both.
std::vector<std::filesystem::path> helpFolders(const HelpFolders& folders) {
    std::vector<std::filesystem::path> list{folders.programFolder / kHelpFolderName};
    auto beside = folders.executableFolder / kHelpFolderName;
    // Paths are compared after lexical normalisation, so "a/./help" and "a/help" count as one
    // folder; symbolic links are not resolved.
    if (beside.lexically_normal() != list.front().lexically_normal()) list.push_back(beside);
    return list;
}

}  // namespace

std::optional<std::filesystem::path> findHelpPage(const HelpFolders& folders, int page) {
    for (const auto& folder : helpFolders(folders)) {
        auto file = base::helpPagePath(folder, page);
        // The error_code form makes a folder that cannot be read count as not holding the page,
        // instead of throwing.
        std::error_code ec;
        if (std::filesystem::is_regular_file(file, ec)) return file;
    }
    return std::nullopt;
}

std::string missingHelpPageMessage(const HelpFolders& folders, int page) {
    // The page is named relative to an empty folder, so the message shows only its own path.
    std::string text = "找不到帮助页面“" + base::helpPagePath({}, page).string() + "”。已查找的目录：";
    for (const auto& folder : helpFolders(folders)) text += "\n" + folder.string();
    return text;
}

MissingFile missingHelpPage(const std::filesystem::path& programFolder, int page) {
    const auto local = base::helpPagePath(std::string(kHelpFolderName), page);
    // generic_string uses '/' on every platform, so the server path keeps forward slashes.
    const std::string serverPath = std::string(kHelpServerPath) + local.generic_string();
    return {std::string(kHelpDownloadQuestion), kHelpDownloadWork, serverPath, programFolder / local};
}

}  // namespace cf::app
