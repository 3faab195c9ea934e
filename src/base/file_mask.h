#pragma once
// File masks as the system writes them ("~*.*", "*.3d"): "*" any run of
// characters, "?" one character, letters without regard to case, and a
// final ".*" also matching names without a dot.

#include <filesystem>
#include <string_view>

namespace cf::base {

bool matchesFileMask(std::string_view name, std::string_view mask);

// Deletes every plain file of `folder` whose name matches `mask`, clearing
// read-only attributes first. Files that cannot be deleted are skipped;
// returns how many were deleted.
int deleteFilesByMask(const std::filesystem::path& folder, std::string_view mask);

}  // namespace cf::base
