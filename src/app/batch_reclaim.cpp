/*
 * Works on the removed-codes file and the current bet file. It lists removed lines, matches a
 * line's first three characters against three query texts, builds memo lines from a factory's
 * filters, and appends reclaimed codes to the current file.
 */
#include "app/batch_reclaim.h"

#include "base/text_file.h"

namespace cf::app {

std::vector<std::string> removedLines(const bets::WorkingFiles& files) {
    return base::readTextLines(files.removed).value_or(std::vector<std::string>{});
}

bool matchesDigits(std::string_view line, std::string_view hundreds, std::string_view tens, std::string_view ones) {
    const std::string_view boxes[] = {hundreds, tens, ones};
    for (size_t i = 0; i < 3; ++i) {
        if (boxes[i] == "*") continue;
        // A line too short for the place being checked fails; for example, "12" fails against a
        // ones text of "3".
        if (line.size() <= i || boxes[i] != line.substr(i, 1)) return false;
    }
    return true;
}

std::vector<std::string> filterMemoLines(const filters::TFilterFactory3D& factory) {
    std::vector<std::string> lines;
    for (const auto& filter : factory.filters()) lines.push_back(filter->Name + "\x07\x07" + filter->Settings);
    return lines;
}

base::Status reclaimCodes(const bets::WorkingFiles& files, const std::vector<std::string>& codes) {
    if (codes.empty()) return base::Status::success();
    // An unreadable current file counts as empty, so the rewrite then holds only the reclaimed
    // codes.
    auto lines = base::readTextLines(files.current).value_or(std::vector<std::string>{});
    lines.insert(lines.end(), codes.begin(), codes.end());
    return base::writeTextLines(files.current, lines);
}

}  // namespace cf::app
