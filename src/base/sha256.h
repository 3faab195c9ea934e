#pragma once
// SHA-256 digests, shown to the user before a plug-in library is registered.

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace cf::base {

// The digest of the bytes as 64 lower-case hexadecimal digits.
std::string sha256Hex(std::string_view bytes);
// The digest of a file's bytes; nothing when it cannot be read.
std::optional<std::string> fileSha256Hex(const std::filesystem::path& file);

}  // namespace cf::base
