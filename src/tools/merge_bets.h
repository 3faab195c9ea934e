#pragma once
// Merging bet results ("合并投注"): the bets of several results are counted,
// and the bets occurring a chosen number of times become the bet result.

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/status.h"
#include "core/bets/code_conversions.h"

namespace cf::tools {

inline constexpr std::string_view kMergeTooFewBets = "当前投注结果小于2注，无法进行合并处理！";
inline constexpr std::string_view kMergeProgressText = "正在进行合并投注，请稍等 ...";
inline constexpr std::string_view kMergeNoWorkingSet = "对不起，当前投注结果为空！";
inline constexpr std::string_view kMergeCountHint = "某单注在本次合并投注的所有投注结果中出现的次数.";
inline constexpr std::string_view kMergeFileFilter = "时时彩投注结果(*.3dc)|*.3dc|所有文件(*.*)|*.*";
inline constexpr std::string_view kMergeSaveFilter = "文本文件(*.txt)|*.txt|所有文件(*.*)|*.*";

// The bounds the count range offers, and its defaults.
inline constexpr int kMergeCountLowest = 1;
inline constexpr int kMergeCountHighest = 50;
inline constexpr int kMergeDefaultMin = 1;
inline constexpr int kMergeDefaultMax = 9;

// A loaded bet: its number in its file and its text, digits separated by
// blanks ("1 2 3"), as the bet-file reader numbers them.
struct MergeEntry {
    std::string number;
    std::string bet;
    bool operator==(const MergeEntry&) const = default;
};

// The entries of numbered lines ("12=1 2 3"); a line without "=" is all bet.
std::vector<MergeEntry> mergeEntries(const bets::CodeList& numberedLines);

// The entries of a bet list, numbered from 1 as the bet-file reader numbers a file.
std::vector<MergeEntry> mergeEntriesOfCodes(const bets::CodeList& codes);

// The entries of a bet file read with numbering; a file of a type the reader
// does not know gives none. Nothing when the file cannot be read.
std::optional<std::vector<MergeEntry>> mergeEntriesOfFile(const std::filesystem::path& file);

// A row of the merge result: serial number from 1, bet text, occurrences.
struct MergeRow {
    int serial = 0;
    std::string bet;
    int count = 0;
    bool operator==(const MergeRow&) const = default;
};

struct [[nodiscard]] MergeResult {
    base::Status status;
    std::vector<MergeRow> rows;
};

// One row per distinct bet text, in case-insensitive text order. Fewer than
// two entries are refused with kMergeTooFewBets.
MergeResult mergeBets(const std::vector<MergeEntry>& entries);

struct CountRange {
    int min = kMergeDefaultMin;
    int max = kMergeDefaultMax;
};

// "返回投注": the bets of the rows whose count lies in the range, inclusive,
// blanks removed, in row order.
bets::CodeList betsInCountRange(const std::vector<MergeRow>& rows, CountRange range);

// "保存": one line per row, each of its three cells followed by two blanks.
std::vector<std::string> mergeSaveLines(const std::vector<MergeRow>& rows);

}  // namespace cf::tools
