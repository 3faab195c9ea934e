#pragma once
// Whole-file reads and atomic whole-file writes of raw bytes.

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "base/status.h"

namespace cf::base {

// The file's bytes, or nothing when it cannot be read.
std::optional<std::string> readFileBytes(const std::filesystem::path& file);

// Writes `bytes` to a temporary file beside `file`, flushes it to disk and
// renames it over `file`. On failure the old file is left as it was and the
// temporary file is removed.
Status writeFileAtomically(const std::filesystem::path& file, std::string_view bytes);

}  // namespace cf::base
