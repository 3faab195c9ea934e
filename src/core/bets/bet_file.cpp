/*
 * Reads and writes the bet list files that the bet tools exchange. readCodeLines cuts a file at
 * its first empty or end-of-file line, and readBetLines sorts each line through betsOfLine into a
 * single bet, a compound bet to expand, or a skipped line. ReadBetFile instead accepts a file only
 * by its extension, takes lines up to the first empty one and can renumber them. Writing produces
 * either the plain list, optionally followed by the marker, trailer and contact block, or one
 * tagged line per code.
 */
#include "core/bets/bet_file.h"

#include <algorithm>

#include "base/digits.h"
#include "base/text_file.h"
#include "base/text_split.h"
#include "base/trim.h"
#include "core/number/code.h"

namespace cf::bets {

namespace {

// Only A to Z are lowered, so bytes outside ASCII, such as GBK text, pass through unchanged
// whatever the locale.
std::string lowerAscii(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return c >= 'A' && c <= 'Z' ? char(c - 'A' + 'a') : char(c); });
    return text;
}

// The readers by extension: the plain code lists; ".int" is the form of the
// undo copy, which is a plain code list too.
bool readsAsLines(const std::filesystem::path& file) {
    const std::string ext = file.extension().string();
    static const std::vector<std::string> exact = {".jqc", ".zc", ".3d", ".3dc", ".int"};
    // The extension keeps its dot and its case, so "bets.TXT" is accepted through lowerAscii while
    // ".JQC" matches no exact entry and is refused.
    return std::find(exact.begin(), exact.end(), ext) != exact.end() || lowerAscii(ext) == ".txt";
}

using base::allDigits;
using base::isDigit;

// "3D|-,-," and three digits separated by ",".
bool isTaggedLine(std::string_view line) {
    // Exactly twelve characters are required, so a trailing blank or a fourth digit rejects the
    // line.
    return line.size() == 12 && line.substr(0, 7) == "3D|-,-," && isDigit(line[7]) && line[8] == ',' &&
           isDigit(line[9]) && line[10] == ',' && isDigit(line[11]);
}

// Three runs of one to ten digits joined by ",": longer runs would only
// repeat digits and could expand into millions of codes.
bool isCompoundBet(std::string_view line) {
    const auto parts = base::splitAt(line, ',');
    // With at most ten characters per part, Expand makes at most 10 × 10 × 10 codes.
    return parts.size() == 3 && std::all_of(parts.begin(), parts.end(), [](const std::string& part) {
               return part.size() <= 10 && allDigits(part);
           });
}

}  // namespace

std::optional<CodeList> betsOfLine(std::string_view line) {
    const std::string_view bet = base::trimmedView(line, " \t");
    // A valid code or tagged line is one bet, stored as trimmed; only the compound form expands,
    // e.g. "12,3,45" into 134, 135, 234 and 235.
    if (number::isValidCode(bet) || isTaggedLine(bet)) return CodeList{std::string(bet)};
    if (isCompoundBet(bet)) return Expand(bet);
    return std::nullopt;
}

BetLines readBetLines(const CodeList& lines) {
    BetLines read;
    for (size_t i = 0; i < lines.size(); ++i) {
        if (auto bets = betsOfLine(lines[i])) {
            read.bets.insert(read.bets.end(), bets->begin(), bets->end());
            continue;
        }
        // The post-increment tests the count before this line is added, so only the first rejected
        // line is recorded: lines "123", "abc", "x" give bets {"123"}, skipped 2,
        // firstSkippedNumber 2 and firstSkipped "abc".
        if (read.skipped++ == 0) {
            read.firstSkippedNumber = static_cast<int>(i) + 1;
            read.firstSkipped = lines[i];
        }
    }
    return read;
}

std::optional<BetLines> readBetResultFile(const std::filesystem::path& file) {
    auto lines = readCodeLines(file);
    if (!lines) return std::nullopt;
    return readBetLines(*lines);
}

const std::vector<std::string>& contactBlock() {
    static const std::vector<std::string> lines = {
        "----------------------------------------",
        "本投注结果由 codefilter 三位数选号过滤软件生成",
        "codefilter：选号、过滤、开奖数据、走势统计与倍投计算",
        "使用说明：见程序附带的 README 与帮助页",
        "问题与建议：请在项目的问题列表中提出",
        "理性购彩，量力而行",
        "----------------------------------------",
    };
    return lines;
}

std::string taggedLine(std::string_view code) {
    std::string out = "3D|-,-,";
    for (size_t i = 0; i < 3 && i < code.size(); ++i) {
        if (i > 0) out += ',';
        out += code[i];
    }
    return out;
}

std::string numberedLine(int number, std::string_view line) {
    // Any line containing "3D|" counts as tagged and is read at offsets 7, 9 and 11, so both
    // "3D|-,-,1,2,3" and "123" with number 5 give "5=1 2 3"; offsets past the end add nothing.
    const bool tagged = line.find("3D|") != std::string_view::npos;
    std::string out = std::to_string(number) + "=";
    for (size_t k = 0; k < 3; ++k) {
        size_t at = tagged ? 7 + 2 * k : k;
        if (k > 0) out += ' ';
        if (at < line.size()) out += line[at];
    }
    return out;
}

std::optional<CodeList> readCodeLines(const std::filesystem::path& file) {
    auto lines = base::readTextLines(file);
    if (!lines) return std::nullopt;
    auto end = std::find_if(lines->begin(), lines->end(), [](const std::string& line) {
        return line.empty() || line == std::string(1, kEndOfFileChar);
    });
    lines->erase(end, lines->end());
    return lines;
}

bool ReadLines(const std::filesystem::path& file, CodeList& list) {
    // A missing file reports false without reading; lines are appended, so what `list` already
    // holds stays in front.
    if (!std::filesystem::exists(file)) return false;
    auto lines = base::readTextLines(file);
    if (!lines) return false;
    for (auto& line : *lines) {
        if (line.empty()) break;
        list.push_back(std::move(line));
    }
    return true;
}

CodeList ReadBetFile(const std::filesystem::path& file, bool numbered) {
    CodeList list;
    // A refused extension and a failed read both give an empty list, the same as an empty file.
    if (!readsAsLines(file) || !ReadLines(file, list)) return {};
    if (numbered) {
        for (size_t i = 0; i < list.size(); ++i) list[i] = numberedLine(static_cast<int>(i) + 1, list[i]);
    }
    return list;
}

base::Status WriteBetList(const std::filesystem::path& file, const CodeList& list) {
    return base::writeTextLines(file, list);
}

base::Status savePlainBetFile(const std::filesystem::path& file, const CodeList& codes,
                              const std::vector<std::string>& trailer) {
    if (trailer.empty()) return base::writeTextLines(file, codes);
    CodeList lines = codes;
    // The marker sits between empty lines, so readers that stop at the first empty line see only
    // the codes.
    lines.insert(lines.end(), {"", std::string(kTrailerMark), ""});
    lines.insert(lines.end(), trailer.begin(), trailer.end());
    lines.push_back("");
    lines.insert(lines.end(), contactBlock().begin(), contactBlock().end());
    return base::writeTextLines(file, lines);
}

base::Status saveTaggedBetFile(const std::filesystem::path& file, const CodeList& codes) {
    CodeList lines;
    lines.reserve(codes.size());
    for (const auto& code : codes) lines.push_back(taggedLine(code));
    return base::writeTextLines(file, lines);
}

}  // namespace cf::bets
