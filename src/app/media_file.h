#pragma once
// Media files: ".lsm" (超级媒体 condition lines, written by its dialog),
// ".mdc" (lines name "|" media text, from outside) and bet result files
// (".txt", ".3dc") read as media sources. GBK with CR LF on disk.

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/status.h"

namespace cf::app {

// A named media read from a ".mdc" file.
struct TMediaChip {
    std::string Name;
    std::string Media;
    bool operator==(const TMediaChip&) const = default;
};
using TArrMediaChip = std::vector<TMediaChip>;

// The lines of a media source up to the first empty line or the end;
// nothing when the file is missing, too large or unreadable.
std::optional<std::vector<std::string>> readMediaSourceLines(const std::filesystem::path& file);

// The media text of a 超级媒体 condition line: after its first "|" (from
// the start for a line without one), up to the first ":" that follows.
std::string mediaTextOfCondition(std::string_view line);

// The entries of a ".mdc" file, from its last line to its first: lines
// name "|" media text, the media text cut to 500 characters; lines without
// "|" and media texts of 2 characters or fewer are skipped. A ".lsm" file
// (extensions compared in lower case) is read the same way from lines
// mark "|" name "|" media text "|" .... Nothing when the file is too large
// or cannot be read; no entries for other extensions.
std::optional<TArrMediaChip> readMediaChipFile(const std::filesystem::path& file);

// Writes the 超级媒体 condition lines, one per line, in one atomic save.
base::Status writeSupMediaFile(const std::filesystem::path& file, const std::vector<std::string>& lines);

}  // namespace cf::app
