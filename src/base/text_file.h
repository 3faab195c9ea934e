#pragma once
// The system's text files: GBK with CR LF line ends on disk, UTF-8 in memory.

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/status.h"

namespace cf::base {

// The whole file as UTF-8, line ends as they are; nothing when unreadable.
std::optional<std::string> readTextFile(const std::filesystem::path& file);

// The user's own files (bet results, settings, plans) are kilobytes; one
// larger than this is refused before it is read.
inline constexpr std::uintmax_t kUserFileLimit = 4 << 20;
// Ok when the file is at most `maxBytes` long (or cannot be sized: reading
// it then says what is wrong); otherwise the message names it and its size.
Status checkFileSize(const std::filesystem::path& file, std::uintmax_t maxBytes);

// Writes `text` as GBK, every line end made CR LF; atomic.
Status writeTextFile(const std::filesystem::path& file, std::string_view text);

// The file's lines (split at CR LF, CR or LF; a final line end adds no empty
// line); nothing when unreadable.
std::optional<std::vector<std::string>> readTextLines(const std::filesystem::path& file);

// Writes every line followed by CR LF, as GBK; atomic.
Status writeTextLines(const std::filesystem::path& file, const std::vector<std::string>& lines);

// Line splitting and joining as the files use them.
std::vector<std::string> splitLines(std::string_view text);
std::string joinLines(const std::vector<std::string>& lines, std::string_view separator = "\r\n");

}  // namespace cf::base
