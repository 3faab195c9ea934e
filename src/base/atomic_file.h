#pragma once
// Whole-file reads and atomic whole-file writes of raw bytes.

#include <chrono>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "base/status.h"

namespace cf::base {

// The file's bytes, or nothing when it cannot be read.
std::optional<std::string> readFileBytes(const std::filesystem::path& file);

// Writes `bytes` to a temporary file beside `file`, flushes it to disk,
// renames it over `file` and flushes the folder, so the rename survives a
// power loss. On failure the old file is left as it was and the temporary
// file is removed.
Status writeFileAtomically(const std::filesystem::path& file, std::string_view bytes);

// Removes the temporary files a save killed before its rename left in
// `folder` (names "<file>.~tmp" + six characters) once they are older than
// `minimumAge`, so a save still running elsewhere keeps its file. Returns
// how many were removed.
int removeStaleTemporaries(const std::filesystem::path& folder,
                           std::filesystem::file_time_type::duration minimumAge = std::chrono::minutes(1));

}  // namespace cf::base
