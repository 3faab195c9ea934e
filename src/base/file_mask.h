#pragma once
// File masks as the system writes them ("~*.*", "*.3d"): "*" any run of
// characters, "?" one character, letters without regard to case, and a
// final ".*" also matching names without a dot.

#include <filesystem>
#include <string>
#include <string_view>

namespace cf::base {

bool matchesFileMask(std::string_view name, std::string_view mask);

// The mask with every ASCII letter as a bracket of both cases ("*.Txt" ->
// "*.[Tt][Xx][Tt]"), for file dialogs whose patterns are case-sensitive.
// The system's masks hold no brackets of their own.
std::string anyCaseMask(std::string_view mask);

// Deletes every plain file of `folder` whose name matches `mask`, clearing
// read-only attributes first. Files that cannot be deleted are skipped;
// returns how many were deleted.
int deleteFilesByMask(const std::filesystem::path& folder, std::string_view mask);

}  // namespace cf::base
