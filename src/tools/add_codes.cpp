/*
 * Merges hand-picked codes into the working bet list and keeps the result sorted. addCodes works
 * on lines in memory. addCodesToFile reads the working file, passes its lines through addCodes and
 * writes them back; it stops early on an empty code list or a read failure.
 */
#include "tools/add_codes.h"

#include <algorithm>
#include <cctype>
#include <unordered_set>

#include "tools/edit_lines_file.h"

namespace cf::tools {

namespace {

bool lessIgnoringCase(const std::string& a, const std::string& b) {
    // Compares byte by byte after tolower, so "ab" sorts before "AC"; the unsigned char parameters
    // keep tolower defined for bytes above 127.
    return std::lexicographical_compare(a.begin(), a.end(), b.begin(), b.end(), [](unsigned char x, unsigned char y) {
        return std::tolower(x) < std::tolower(y);
    });
}

}  // namespace

bets::CodeList addCodes(bets::CodeList lines, const bets::CodeList& codes, bool skipDuplicates) {
    if (codes.empty()) return lines;
    // Seeded with the existing lines, so with skipDuplicates a code is refused when it is already
    // present or when an earlier code in the same call added it.
    std::unordered_set<std::string> present(lines.begin(), lines.end());
    for (const auto& code : codes) {
        if (skipDuplicates && !present.insert(code).second) continue;
        lines.push_back(code);
    }
    // A stable sort keeps lines equal except for case, such as "a1" and "A1", in their previous
    // order.
    std::stable_sort(lines.begin(), lines.end(), lessIgnoringCase);
    return lines;
}

base::Status addCodesToFile(const std::filesystem::path& workingFile, const bets::CodeList& codes,
                            bool skipDuplicates) {
    if (codes.empty()) return base::Status::success();
    auto read = readEditLines(workingFile);
    if (!read.status) return read.status;
    return writeEditLines(workingFile, addCodes(std::move(read.lines), codes, skipDuplicates));
}

}  // namespace cf::tools
