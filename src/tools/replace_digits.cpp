/*
 * Replaces one digit by another in the working bet list, either at every place or at one position,
 * optionally only within a range of lines. It can also drop lines that turn into an existing bet.
 * replaceDigitsInFile reads the working file, applies replaceDigits and writes the result back.
 */
#include "tools/replace_digits.h"

#include <algorithm>
#include <unordered_set>

#include "tools/edit_lines_file.h"

namespace cf::tools {

namespace {

std::string replaced(std::string line, const DigitReplacement& r) {
    if (r.position == ReplacePosition::Any) {
        std::replace(line.begin(), line.end(), r.from, r.to);
        return line;
    }
    // Hundreds, Tens and Ones map to indices 0, 1 and 2; a line too short for the index is left as
    // it is.
    const auto index = static_cast<size_t>(r.position) - 1;
    if (index < line.size() && line[index] == r.from) line[index] = r.to;
    return line;
}

}  // namespace

bets::CodeList replaceDigits(const bets::CodeList& lines, const DigitReplacement& replacement) {
    // Built from the original lines, not from the output, so two lines that both change into the
    // same new text are both kept unless that text existed before.
    const std::unordered_set<std::string> before(lines.begin(), lines.end());
    bets::CodeList out;
    out.reserve(lines.size());
    for (size_t i = 0; i < lines.size(); ++i) {
        // Lines outside the range are copied unchanged and are never dropped.
        if (replacement.only && !replacement.only->contains(static_cast<int>(i))) {
            out.push_back(lines[i]);
            continue;
        }
        std::string line = replaced(lines[i], replacement);
        if (line != lines[i] && replacement.dropDuplicates && before.contains(line)) continue;
        out.push_back(std::move(line));
    }
    return out;
}

base::Status replaceDigitsInFile(const std::filesystem::path& workingFile, const DigitReplacement& replacement) {
    auto read = readEditLines(workingFile);
    // A missing file returns the success status without writing anything, so no empty file is
    // created.
    if (!read.status || !read.exists) return read.status;
    return writeEditLines(workingFile, replaceDigits(read.lines, replacement));
}

}  // namespace cf::tools
