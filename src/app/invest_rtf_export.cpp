// RTF rather than a binary .doc or a zipped .docx: Word has read it natively
// for decades, so do WPS Office, LibreOffice and WordPad, and it is plain
// text that needs no library.

#include <fmt/format.h>

#include "app/invest_export.h"
#include "app/rtf_text.h"
#include "base/atomic_file.h"

namespace cf::app {

namespace {

constexpr int kCellTwips = 1300;  // about 2.3 cm; seven columns fit an A4 page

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
        appendRtfText(out, cell);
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
