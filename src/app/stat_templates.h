#pragma once
// Where the statistics pages live in the program folder, and the default
// page templates the program installs there. The folder is spelt "Soft"
// everywhere: on a file system that tells case apart "soft" would be another
// folder.

#include <filesystem>
#include <string_view>

#include "base/program_folder.h"
#include "base/status.h"

namespace cf::app {

inline constexpr std::string_view kStatFolder = "Soft";
inline constexpr std::string_view kStatTemplateFolder = "Soft/Mod";
inline constexpr std::string_view kStatPageFile = "Soft/~temp.htm";
inline constexpr std::string_view kStatWebFolder = "Soft/www";
// The default templates travel beside the executables in this folder, as
// UTF-8 pages declaring "charset=utf-8".
inline constexpr std::string_view kStatTemplateSource = "mod";
// The digit pictures of the trend pages ("Stat_Pic/Red/5.jpg"), beside the
// templates in the source and beside the pages in the program folder.
inline constexpr std::string_view kStatPictures = "Stat_Pic";

// Copies the pictures of `from` into `to` where `to` lacks them.
base::Status copyStatPictures(const std::filesystem::path& from, const std::filesystem::path& to);

// Copies every page of `source` into the program folder's "Soft/Mod/" where
// that folder lacks it, written GBK with its charset declaration made
// "gb2312"; a template already there (perhaps edited by the user) is kept.
// The digit pictures go to "Soft/Stat_Pic/" the same way. Ok when `source`
// does not exist.
base::Status installStatTemplates(const base::ProgramFolder& folder, const std::filesystem::path& source);

}  // namespace cf::app
