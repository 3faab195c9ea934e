/*
 * Matches names against masks in a single wildcard scan that backtracks only to the most recent
 * "*", comparing ASCII letters without regard to case. It uses this matching to pick which files
 * to delete from a folder.
 */
#include "base/file_mask.h"

namespace cf::base {

namespace {

char lower(char c) {
    return c >= 'A' && c <= 'Z' ? char(c - 'A' + 'a') : c;
}

char upper(char c) {
    return c >= 'a' && c <= 'z' ? char(c - 'a' + 'A') : c;
}

bool wildcardMatch(std::string_view name, std::string_view mask) {
    size_t n = 0, m = 0;
    // starMask is the last "*" seen and starName is where its match began. On a mismatch the star
    // takes one more character. For "a*c" on "abbc", the star takes "", then "b", then "bb".
    size_t starMask = std::string_view::npos, starName = 0;
    while (n < name.size()) {
        if (m < mask.size() && (mask[m] == '?' || lower(mask[m]) == lower(name[n]))) {
            ++n;
            ++m;
        } else if (m < mask.size() && mask[m] == '*') {
            starMask = m++;
            starName = n;
        } else if (starMask != std::string_view::npos) {
            m = starMask + 1;
            n = ++starName;
        } else {
            return false;
        }
    }
    while (m < mask.size() && mask[m] == '*') ++m;
    return m == mask.size();
}

}  // namespace

bool matchesFileMask(std::string_view name, std::string_view mask) {
    if (wildcardMatch(name, mask)) return true;
    // "name.*" also matches "name" without any extension.
    if (mask.size() >= 2 && mask.substr(mask.size() - 2) == ".*" && name.find('.') == std::string_view::npos) {
        return wildcardMatch(name, mask.substr(0, mask.size() - 2));
    }
    return false;
}

std::string anyCaseMask(std::string_view mask) {
    std::string out;
    for (char c : mask) {
        // Letters are the only characters whose two cases differ.
        if (lower(c) == upper(c)) {
            out += c;
        } else {
            out += {'[', upper(c), lower(c), ']'};
        }
    }
    return out;
}

int deleteFilesByMask(const std::filesystem::path& folder, std::string_view mask) {
    namespace fs = std::filesystem;
    int deleted = 0;
    std::error_code ec;
    // The error_code overloads stop failures from throwing, so a folder that cannot be opened
    // yields no entries and 0.
    for (const auto& item : fs::directory_iterator(folder, ec)) {
        if (!item.is_regular_file(ec)) continue;
        if (!matchesFileMask(item.path().filename().string(), mask)) continue;
        fs::permissions(item.path(), fs::perms::owner_write, fs::perm_options::add, ec);
        if (fs::remove(item.path(), ec)) ++deleted;
    }
    return deleted;
}

}  // namespace cf::base
