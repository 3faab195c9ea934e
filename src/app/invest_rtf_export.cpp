// RTF rather than a binary .doc or a zipped .docx: Word has read it natively
// for decades, so do WPS Office, LibreOffice and WordPad, and it is plain
// text that needs no library. Non-ASCII characters go as \uN escapes, so the
// document reads the same whatever the reader's code page.

#include <fmt/format.h>

#include "app/invest_export.h"
#include "base/atomic_file.h"

namespace cf::app {

namespace {

constexpr int kCellTwips = 1300;  // about 2.3 cm; seven columns fit an A4 page

char32_t nextCodePoint(std::string_view s, std::size_t& i) {
    const unsigned char lead = static_cast<unsigned char>(s[i++]);
    if (lead < 0x80) return lead;
    const int extra = lead >= 0xF0 ? 3 : lead >= 0xE0 ? 2 : lead >= 0xC0 ? 1 : 0;
    if (extra == 0 || i + extra > s.size()) return U'\uFFFD';
    char32_t cp = lead & (0x7F >> (extra + 1));
    for (int k = 0; k < extra; ++k, ++i) {
        const unsigned char next = static_cast<unsigned char>(s[i]);
        if ((next & 0xC0) != 0x80) return U'\uFFFD';
        cp = (cp << 6) | (next & 0x3F);
    }
    return cp;
}

void appendUnicode(std::string& out, char32_t cp) {
    // RTF counts in signed 16-bit UTF-16 units; "?" is the fallback a reader
    // without Unicode shows (\uc1 says there is one).
    auto unit = [&](char32_t u) { out += fmt::format("\\u{}?", static_cast<std::int16_t>(u)); };
    if (cp < 0x10000) return unit(cp);
    cp -= 0x10000;
    unit(0xD800 + (cp >> 10));
    unit(0xDC00 + (cp & 0x3FF));
}

void appendText(std::string& out, std::string_view text) {
    for (std::size_t i = 0; i < text.size();) {
        const char32_t cp = nextCodePoint(text, i);
        if (cp >= 0x80) {
            appendUnicode(out, cp);
            continue;
        }
        if (cp == '\\' || cp == '{' || cp == '}') out += '\\';
        out += static_cast<char>(cp);
    }
}

void appendRow(std::string& out, const InvestRow& cells, bool header) {
    out += header ? "\\trowd\\trhdr\\trqc\\trgaph60\n" : "\\trowd\\trqc\\trgaph60\n";
    for (std::size_t c = 1; c <= cells.size(); ++c) {
        out += fmt::format(
            "\\clvertalc\\clbrdrt\\brdrs\\brdrw10\\clbrdrl\\brdrs\\brdrw10"
            "\\clbrdrb\\brdrs\\brdrw10\\clbrdrr\\brdrs\\brdrw10\\cellx{}\n",
            c * kCellTwips);
    }
    out += header ? "\\pard\\intbl\\qc\\b " : "\\pard\\intbl\\qc\\b0 ";
    for (const auto& cell : cells) {
        appendText(out, cell);
        out += "\\cell ";
    }
    out += "\\row\n";
}

}  // namespace

std::string investRtf(const std::vector<InvestRow>& rows) {
    std::string out =
        "{\\rtf1\\ansi\\ansicpg936\\deff0\\uc1\n"
        "{\\fonttbl{\\f0\\fnil\\fcharset134 SimSun;}}\n"
        "\\paperw11906\\paperh16838\\margl1134\\margr1134\\margt1134\\margb1134\n"
        "\\f0\\fs21\n";
    appendRow(out, investHeader(), true);
    for (const auto& row : rows) appendRow(out, row, false);
    out += "\\pard\\par\n}\n";
    return out;
}

base::Status writeInvestRtf(const std::filesystem::path& file, const std::vector<InvestRow>& rows) {
    return base::writeFileAtomically(file, investRtf(rows));
}

}  // namespace cf::app
