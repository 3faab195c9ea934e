/*
 * Lays out the statistics grid as fixed-width text lines and writes them followed by the contact
 * block. Each cell is padded by its GBK byte width, so a Chinese character counts as two even
 * though the line stays UTF-8. exportLines frames the rows with rule lines, and saveStatsText
 * hands the lines to the text writer.
 */
#include "analysis/stats_text_export.h"

#include <algorithm>

#include "base/gbk.h"
#include "base/text_file.h"
#include "base/trim.h"
#include "core/bets/bet_file.h"

namespace cf::analysis {

std::string statsFileName(std::string_view title, const IssueRange& range) {
    return std::string(title) + "(" + range.min + "-" + range.max + ")期";
}

std::string exportLine(const std::vector<std::string>& cells) {
    std::string line;
    for (const auto& cell : cells) {
        line += cell;
        // Example: "和数值" is 6 GBK bytes, so 7 blanks follow it; a 15-byte cell gets none and stays
        // whole.
        const std::size_t width = base::utf8ToGbk(cell).size();
        line.append(kExportCellBytes - std::min(width, kExportCellBytes), ' ');
    }
    // Trimming also drops the padding after the last cell.
    return base::trimmed(line);
}

std::vector<std::string> exportLines(const std::vector<std::vector<std::string>>& rows) {
    std::vector<std::string> lines;
    // Reserves room for the rows, the contact block and the two rule lines.
    lines.reserve(rows.size() + bets::contactBlock().size() + 2);
    for (const auto& row : rows) lines.push_back(exportLine(row));
    const std::string rule(kExportRuleLength, '=');
    lines.push_back(rule);
    lines.insert(lines.end(), bets::contactBlock().begin(), bets::contactBlock().end());
    lines.push_back(rule);
    return lines;
}

base::Status saveStatsText(const std::filesystem::path& file, const std::vector<std::vector<std::string>>& rows) {
    return base::writeTextLines(file, exportLines(rows));
}

}  // namespace cf::analysis
