#pragma once
// A line of outside input quoted in a message: at most a few characters of
// it, cut between UTF-8 characters, with control characters (of a binary
// file) shown as "?", so a message stays readable whatever the file held.

#include <cstddef>
#include <string>
#include <string_view>

namespace cf::base {

// "…" marks a cut.
std::string excerpt(std::string_view text, std::size_t maxCharacters = 30);

}  // namespace cf::base
