/*
 * Turns loaded bets into counted merge rows, and rows back into bet lists or save lines. Entries
 * come from numbered lines, from a plain code list numbered like the file reader numbers a file,
 * or from a file. mergeBets sorts the bet texts case-insensitively and collapses each run of equal
 * texts into one row with its count. betsInCountRange and mergeSaveLines then read those rows.
 */
#include "tools/merge_bets.h"

#include <algorithm>
#include <fstream>

#include "core/bets/bet_file.h"

namespace cf::tools {

namespace {

// Only A to Z are lowered; every other byte, including multibyte text, compares unchanged.
char lowerAscii(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

// Case-insensitive text order; digits and blanks, the usual texts, compare as they are.
int compareText(std::string_view a, std::string_view b) {
    const size_t n = std::min(a.size(), b.size());
    for (size_t i = 0; i < n; ++i) {
        const auto x = static_cast<unsigned char>(lowerAscii(a[i]));
        const auto y = static_cast<unsigned char>(lowerAscii(b[i]));
        if (x != y) return x < y ? -1 : 1;
    }
    // On a common prefix the shorter text comes first, so "1 2" sorts before "1 2 3".
    return a.size() == b.size() ? 0 : (a.size() < b.size() ? -1 : 1);
}

bool readable(const std::filesystem::path& file) {
    std::error_code ec;
    // Requires a regular file that opens for reading; directories and missing files both fail.
    return std::filesystem::is_regular_file(file, ec) && std::ifstream(file).good();
}

}  // namespace

std::vector<MergeEntry> mergeEntries(const bets::CodeList& numberedLines) {
    std::vector<MergeEntry> entries;
    entries.reserve(numberedLines.size());
    for (const auto& line : numberedLines) {
        const auto eq = line.find('=');
        if (eq == std::string::npos) entries.push_back({"", line});
        else entries.push_back({line.substr(0, eq), line.substr(eq + 1)});
    }
    return entries;
}

std::vector<MergeEntry> mergeEntriesOfCodes(const bets::CodeList& codes) {
    bets::CodeList numbered;
    numbered.reserve(codes.size());
    for (size_t i = 0; i < codes.size(); ++i) numbered.push_back(bets::numberedLine(static_cast<int>(i) + 1, codes[i]));
    return mergeEntries(numbered);
}

std::optional<std::vector<MergeEntry>> mergeEntriesOfFile(const std::filesystem::path& file) {
    if (!readable(file)) return std::nullopt;
    // The true argument asks the reader for numbered lines, which mergeEntries then splits at "=".
    return mergeEntries(bets::ReadBetFile(file, true));
}

MergeResult mergeBets(const std::vector<MergeEntry>& entries) {
    // Checked before any sorting, so none or one entry yields the failure and no rows.
    if (entries.size() < 2) return {base::Status::failure(std::string(kMergeTooFewBets)), {}};
    // Views into the entries' bets avoid copying during the sort; they stay valid because entries
    // is not modified here.
    std::vector<std::string_view> texts;
    texts.reserve(entries.size());
    for (const auto& entry : entries) texts.push_back(entry.bet);
    // Stable: of texts differing in case only, the first loaded names the run.
    std::stable_sort(texts.begin(), texts.end(), [](auto a, auto b) { return compareText(a, b) < 0; });
    MergeResult result{base::Status::success(), {}};
    for (const auto text : texts) {
        // Sorting puts every case variant of a text next to each other, so comparing with the last
        // row is enough: "1 2 3", "1 2 3", "1 2 4" give rows (1, "1 2 3", 2) and (2, "1 2 4", 1).
        if (!result.rows.empty() && compareText(result.rows.back().bet, text) == 0) {
            ++result.rows.back().count;
            continue;
        }
        // The serial is the row's position from 1, and the row keeps the text of the first variant
        // in sorted order.
        result.rows.push_back({static_cast<int>(result.rows.size()) + 1, std::string(text), 1});
    }
    return result;
}

bets::CodeList betsInCountRange(const std::vector<MergeRow>& rows, CountRange range) {
    bets::CodeList kept;
    for (const auto& row : rows) {
        if (row.count < range.min || row.count > range.max) continue;
        std::string bet = row.bet;
        // Blanks are removed, so "1 2 3" comes back as "123".
        bet.erase(std::remove(bet.begin(), bet.end(), ' '), bet.end());
        kept.push_back(std::move(bet));
    }
    return kept;
}

std::vector<std::string> mergeSaveLines(const std::vector<MergeRow>& rows) {
    std::vector<std::string> lines;
    lines.reserve(rows.size());
    for (const auto& row : rows)
        lines.push_back(std::to_string(row.serial) + "  " + row.bet + "  " + std::to_string(row.count) + "  ");
    return lines;
}

}  // namespace cf::tools
