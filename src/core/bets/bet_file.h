#pragma once
// Bet list files: the plain form (one code per line, optionally with a
// trailer), the tagged form ("3D|-,-,1,2,3"), and the readers the bet tools
// use. GBK with CR LF on disk; saves are atomic.

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/status.h"
#include "core/bets/code_conversions.h"

namespace cf::bets {

inline constexpr char kEndOfFileChar = '\x1A';
inline constexpr std::string_view kTrailerMark = "<END>";

// The seven lines about this program that close a trailer.
const std::vector<std::string>& contactBlock();

// "3D|-,-," followed by the three characters separated by ",".
std::string taggedLine(std::string_view code);

// "N=" and the first three characters of `line` separated by blanks; for a
// tagged line its digits at positions 8, 10 and 12.
std::string numberedLine(int number, std::string_view line);

// The lines of a bet list file up to the first empty line or a line that is
// the end-of-file character; nothing when the file cannot be read.
std::optional<CodeList> readCodeLines(const std::filesystem::path& file);

// The bets of a bet result file's lines: a code ("123", box form alike) and
// a tagged line ("3D|-,-,1,2,3") are taken as they are (blanks around them
// dropped), a compound bet "A,B,C" of three digit strings is expanded into
// its codes, and any other line is skipped.
struct BetLines {
    CodeList bets;
    int skipped = 0;
    int firstSkippedNumber = 0;  // counting from 1; 0 when none was skipped
    std::string firstSkipped;
};
BetLines readBetLines(const CodeList& lines);

// The bets of one line; nothing when it is none.
std::optional<CodeList> betsOfLine(std::string_view line);

// readCodeLines() read by readBetLines(); nothing when the file cannot be read.
std::optional<BetLines> readBetResultFile(const std::filesystem::path& file);

// Appends the file's lines to `list` up to the first empty line; false when
// the file does not exist.
bool ReadLines(const std::filesystem::path& file, CodeList& list);

// Reads a bet file chosen by its extension (".jqc", ".zc", ".3d", ".3dc" in
// exact case, ".txt" in any case, ".int"); other files give nothing. With
// `numbered` every line becomes numberedLine().
CodeList ReadBetFile(const std::filesystem::path& file, bool numbered);

base::Status WriteBetList(const std::filesystem::path& file, const CodeList& list);

// The plain form; the trailer (an empty line, "<END>", an empty line, the
// trailer lines, an empty line and the contact block) only when
// `trailer` is not empty.
base::Status savePlainBetFile(const std::filesystem::path& file, const CodeList& codes,
                              const std::vector<std::string>& trailer);

base::Status saveTaggedBetFile(const std::filesystem::path& file, const CodeList& codes);

}  // namespace cf::bets
