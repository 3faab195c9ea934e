/*
 * Checks the three plan exporters by writing a sample plan and reading each file back with readers
 * of its own: a walk of the zip central directory with raw inflate for the workbook, and regular
 * expressions that pull shared strings, sheet cells and RTF table rows back out as InvestRow
 * values. samplePlan gives the rows of a short Z6 plan from the form defaults. withHeader puts
 * investHeader in front, because the written files carry the header row while the rows handed to
 * the writers do not. The last test sends each format's writer to a missing folder and over an
 * existing file.
 */
#include "app/invest_export.h"

#include <gtest/gtest.h>
#include <zlib.h>

#include <map>
#include <regex>

#include "app/invest_form.h"
#include "base/gbk.h"
#include "base/text_file.h"
#include "support/temp_dir.h"

namespace cf::app {
namespace {

std::vector<InvestRow> samplePlan() {
    tools::PlanInputs in = readPlanInputs(InvestForm::defaults(tools::PlayType::Z6));
    // Three issues keep the read-back comparisons short while still covering more than one data
    // row.
    in.issueCount = 3;
    return investRows(tools::computePlan(in));
}

std::vector<InvestRow> withHeader(std::vector<InvestRow> rows) {
    // Takes the rows by value, so the caller's vector stays without the header.
    rows.insert(rows.begin(), investHeader());
    return rows;
}

// --- reading a zip archive (the .xlsx) back --------------------------------

std::uint32_t le(const std::string& s, std::size_t at, int bytes) {
    std::uint32_t v = 0;
    // Assembles little-endian from the highest byte down: bytes 34 12 with a width of 2 give
    // 0x1234. at() throws if the field runs past the end of the data.
    for (int i = bytes - 1; i >= 0; --i) v = (v << 8) | static_cast<unsigned char>(s.at(at + i));
    return v;
}

std::string inflated(const std::string& data, std::size_t size) {
    std::string out(size, '\0');
    z_stream z{};
    // Negative window bits select raw deflate with no zlib header or checksum, which is how zip
    // members are stored.
    EXPECT_EQ(inflateInit2(&z, -MAX_WBITS), Z_OK);
    z.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(data.data()));
    z.avail_in = static_cast<uInt>(data.size());
    z.next_out = reinterpret_cast<Bytef*>(out.data());
    z.avail_out = static_cast<uInt>(out.size());
    // One Z_FINISH call must finish the stream, so the output buffer is sized to the uncompressed
    // size recorded in the directory. A mismatch shows up as a failed expectation, not an
    // exception.
    EXPECT_EQ(inflate(&z, Z_FINISH), Z_STREAM_END);
    inflateEnd(&z);
    return out;
}

// Every member of the archive by name, unpacked.
std::map<std::string, std::string> unzip(const std::string& zip) {
    std::map<std::string, std::string> members;
    // Searches from the end for the end-of-central-directory signature. With none, the map stays
    // empty and the caller's lookups see empty strings.
    const std::size_t end = zip.rfind(std::string("PK\x05\x06", 4));
    if (end == std::string::npos) return members;
    // Offset 16 of that record holds where the central directory starts, and offset 10 holds how
    // many entries it lists.
    std::size_t at = le(zip, end + 16, 4);
    for (std::uint32_t n = le(zip, end + 10, 2); n > 0; --n) {
        // These are central-directory fields of the entry: compression method, compressed and
        // uncompressed sizes, name length and the local header's offset. The name itself follows
        // the 46-byte fixed part.
        const std::uint32_t method = le(zip, at + 10, 2), packed = le(zip, at + 20, 4), size = le(zip, at + 24, 4);
        const std::uint32_t nameLength = le(zip, at + 28, 2), local = le(zip, at + 42, 4);
        const std::string name = zip.substr(at + 46, nameLength);
        // File data begins after the 30-byte local header plus that header's own name and extra
        // fields. Their lengths are read from the local header because they need not match the
        // central entry.
        const std::size_t data = local + 30 + le(zip, local + 26, 2) + le(zip, local + 28, 2);
        const std::string stored = zip.substr(data, packed);
        // Method 0 is kept as stored; any other method is treated as deflate.
        members[name] = method == 0 ? stored : inflated(stored, size);
        // Steps over the fixed part, name, extra field and comment to reach the next central
        // entry.
        at += 46 + nameLength + le(zip, at + 30, 2) + le(zip, at + 32, 2);
    }
    return members;
}

std::vector<InvestRow> xlsxCells(const std::string& file) {
    auto members = unzip(test::readBytes(file));
    std::vector<std::string> strings;
    // Only shared strings made of a single plain text run match, and their position in this list
    // is the index a cell refers to.
    const std::regex si("<si><t[^>]*>([^<]*)</t></si>");
    const std::string& shared = members["xl/sharedStrings.xml"];
    for (std::sregex_iterator i(shared.begin(), shared.end(), si), e; i != e; ++i) strings.push_back((*i)[1]);
    std::vector<InvestRow> rows;
    // Only shared-string cells (t="s") in columns A to Z are read; a reference such as C4 becomes
    // row 3, column 2.
    const std::regex cell(R"re(<c r="([A-Z])(\d+)"[^>]*t="s"[^>]*><v>(\d+)</v></c>)re");
    const std::string& sheet = members["xl/worksheets/sheet1.xml"];
    for (std::sregex_iterator i(sheet.begin(), sheet.end(), cell), e; i != e; ++i) {
        const std::size_t r = std::stoul((*i)[2]) - 1, c = (*i)[1].str()[0] - 'A';
        // Rows grow to the highest row seen, so a sheet with gaps yields empty InvestRow values
        // there. at() throws for a column past the row's width.
        if (rows.size() <= r) rows.resize(r + 1);
        rows[r].at(c) = strings.at(std::stoul((*i)[3]));
    }
    return rows;
}

// --- reading the RTF back --------------------------------------------------

std::string utf8(char32_t cp) {
    std::string out;
    // One to three UTF-8 bytes cover every value below 0x10000, which is the whole range of the
    // 16-bit units rtfCells hands in; for example, 0xE9 becomes C3 A9.
    if (cp < 0x80) return std::string(1, static_cast<char>(cp));
    if (cp < 0x800) return {static_cast<char>(0xC0 | cp >> 6), static_cast<char>(0x80 | (cp & 0x3F))};
    return {static_cast<char>(0xE0 | cp >> 12), static_cast<char>(0x80 | (cp >> 6 & 0x3F)),
            static_cast<char>(0x80 | (cp & 0x3F))};
}

// The text of every table cell, row by row: the text after the last control
// word of the row's paragraph mark, \uN? escapes decoded.
std::vector<InvestRow> rtfCells(const std::string& rtf) {
    std::vector<InvestRow> rows;
    // The header row is written with \b and data rows with \b0. The lazy .*? stops each match at
    // its own \row, and since . does not cross line breaks, each row has to sit on one line.
    const std::regex row(R"(\\pard\\intbl\\qc\\b0? (.*?)\\row)");
    const std::regex unicode(R"(\\u(-?\d+)\?)");
    for (std::sregex_iterator r(rtf.begin(), rtf.end(), row), e; r != e; ++r) {
        InvestRow cells;
        std::string body = (*r)[1];
        for (std::size_t c = 0; c < kInvestColumns; ++c) {
            const std::size_t end = body.find("\\cell ");
            std::string raw = body.substr(0, end), text;
            // Drops the cell text and the six characters of "\cell ", so the next column starts
            // the remaining body.
            body.erase(0, end + 6);
            std::size_t last = 0;
            for (std::sregex_iterator u(raw.begin(), raw.end(), unicode), ue; u != ue; ++u) {
                // RTF writes units above 0x7FFF as negative numbers, and the cast back to 16 bits
                // restores them: -10187 becomes 55349 (0xD835).
                text += raw.substr(last, u->position() - last) + utf8(static_cast<std::uint16_t>(std::stoi((*u)[1])));
                last = u->position() + u->length();
            }
            cells[c] = text + raw.substr(last);
        }
        rows.push_back(cells);
    }
    return rows;
}

// ---------------------------------------------------------------------------

TEST(InvestExport, FormatsAreOfferedAsTextExcelAndWord) {
    const auto& formats = investFileFormats();
    // The order matters: the save dialog's type indexes follow it, with 0 for text, 1 for xlsx and
    // 2 for RTF.
    ASSERT_EQ(formats.size(), 3u);
    EXPECT_EQ(formats[0].type.description, "文本文件");
    EXPECT_EQ(formats[0].type.masks, std::vector<std::string>{"*.txt"});
    EXPECT_EQ(formats[1].type.description, "Excel文档");
    EXPECT_EQ(formats[1].type.masks, std::vector<std::string>{"*.xlsx"});
    EXPECT_EQ(formats[2].type.description, "Word文档");
    EXPECT_EQ(formats[2].type.masks, std::vector<std::string>{"*.rtf"});
}

TEST(InvestExport, TextLinesPadEveryCellTo13GbkBytes) {
    // Cells are padded with blanks to 13 bytes as GBK counts them, two per Chinese character, so
    // 期数 takes 4 bytes and 9 blanks. The last cell gets no padding.
    EXPECT_EQ(gridTextLine(investHeader()),
              "期数         投入倍数     本期投入     累计投入     本期收益     累计收益     收益率");
    EXPECT_EQ(gridTextLine({"2", "5倍", "500元", "700元", "800元", "100元", "14.29%"}),
              "2            5倍          500元        700元        800元        100元        14.29%");
    // Longer cells are kept whole; a cell of exactly 13 bytes gets no blank.
    EXPECT_EQ(gridTextLine({"50", "1000000倍", "2000000000元", "100000000000元", "1000000000000元", "-1元", "x"}),
              "50           1000000倍    2000000000元 100000000000元1000000000000元-1元         x");
    // Seven empty cells give an empty line rather than six 13-byte runs of blanks.
    EXPECT_EQ(gridTextLine({"", "", "", "", "", "", ""}), "");
}

TEST(InvestExport, TextFileIsGbkWithCrLfTheContactBlockBetweenRulesThenTheTable) {
    test::TempDir dir;
    const auto rows = samplePlan();
    ASSERT_TRUE(writeInvestText(dir / "plan.txt", rows).ok());
    const std::string bytes = test::readBytes(dir / "plan.txt");
    // Decoding from GBK first lets the checks below be written in UTF-8.
    const auto lines = base::splitLines(base::gbkToUtf8(bytes));
    EXPECT_EQ(bytes, base::utf8ToGbk(base::joinLines(lines) + "\r\n"));  // CR LF after every line, nothing else

    const std::string rule(57, '=');
    // Five lines of contact block (rule, three text lines, rule), one header line, then one line
    // per row.
    ASSERT_EQ(lines.size(), 5u + 1u + rows.size());
    EXPECT_EQ(lines[0], rule);
    EXPECT_EQ(lines[4], rule);
    for (int i = 1; i < 4; ++i) EXPECT_FALSE(lines[i].empty());
    EXPECT_NE(lines[1].find("倍投计算器"), std::string::npos);
    EXPECT_EQ(lines[5], gridTextLine(investHeader()));
    // First data row of the Z6 sample: 2倍 costs 200元 and returns 320元, a gain of 120元, and 120 /
    // 200 gives 60.00%.
    EXPECT_EQ(lines[6], "1            2倍          200元        200元        320元        120元        60.00%");
    EXPECT_EQ(lines.back(), gridTextLine(rows.back()));
}

TEST(InvestExport, WorkbookAndDocumentReadBackAsTheTable) {
    test::TempDir dir;
    const auto rows = samplePlan();
    ASSERT_TRUE(writeInvestXlsx(dir / "plan.xlsx", rows).ok());
    // The workbook holds the header as its first row, then the rows in order, with every cell
    // stored as a shared string.
    EXPECT_EQ(xlsxCells(dir / "plan.xlsx"), withHeader(rows));

    ASSERT_TRUE(writeInvestRtf(dir / "plan.rtf", rows).ok());
    const std::string rtf = test::readBytes(dir / "plan.rtf");
    // rfind with position 0 only tests for the prefix at the very start.
    EXPECT_EQ(rtf.rfind("{\\rtf1\\ansi", 0), 0u);
    EXPECT_EQ(rtfCells(rtf), withHeader(rows));
    // The first \trowd begins the header row, and \trhdr directly after its six characters marks
    // that row for repeating.
    EXPECT_EQ(rtf.find("\\trhdr"), rtf.find("\\trowd") + 6);  // the header repeats on every page

    // Braces and backslashes are escaped; beyond the BMP go two UTF-16 units.
    EXPECT_NE(investRtf({{"{a}\\𝟘", "", "", "", "", "", ""}}).find(R"(\{a\}\\\u-10187?\u-8232?\cell )"),
              std::string::npos);
}

TEST(InvestExport, EveryWriterReportsAFileItCannotWriteAndOverwritesAnOldOne) {
    test::TempDir dir;
    for (const auto& format : investFileFormats()) {
        SCOPED_TRACE(format.extension);
        // A folder that does not exist makes every writer fail, and no file may appear.
        const auto missing = dir / "no such folder" / ("plan." + format.extension);
        const base::Status failed = format.write(missing, samplePlan());
        EXPECT_FALSE(failed.ok());
        // The message has to name the full path that failed.
        EXPECT_NE(failed.message().find(missing.string()), std::string::npos);
        EXPECT_FALSE(std::filesystem::exists(missing));

        const auto file = dir / ("plan." + format.extension);
        test::writeBytes(file, "old");
        // An empty row list still writes a file that replaces the old content.
        ASSERT_TRUE(format.write(file, {}).ok());
        EXPECT_NE(test::readBytes(file), "old");
    }
    // Only the three plan.* files remain, so no writer leaves a temporary file in the folder.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.path()), {}), 3);  // no scratch files left
}

}  // namespace
}  // namespace cf::app
