#pragma once
// Lower-casing of the ASCII letters only: GBK and UTF-8 bytes of other
// characters stay as they are, whatever the locale.

#include <filesystem>
#include <string>

namespace cf::base {

inline std::string lowerAscii(std::string text) {
    for (char& c : text)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return text;
}

// ".TXT" → ".txt"
inline std::string lowerExtension(const std::filesystem::path& file) {
    return lowerAscii(file.extension().string());
}

}  // namespace cf::base
