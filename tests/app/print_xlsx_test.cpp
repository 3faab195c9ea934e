/*
 * Checks writePrintXlsx by opening the workbook it writes. The sheet XML is read through the
 * system's unzip, the shared strings are collected in order, and cells are resolved through them.
 * The test then compares the titles, header lines, column headings, the digits of each bet, the
 * merged ranges and the fill colours.
 */
#include "app/print_xlsx.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <memory>
#include <regex>

#include "support/temp_dir.h"

namespace cf::app {
namespace {

// One member of the archive, through the system's unzip.
std::string member(const std::filesystem::path& zip, const std::string& name) {
    const std::string command = "unzip -p '" + zip.string() + "' '" + name + "'";
    std::unique_ptr<FILE, int (*)(FILE*)> pipe(popen(command.c_str(), "r"), pclose);
    std::string out;
    char buffer[4096];
    while (pipe && !feof(pipe.get())) out.append(buffer, fread(buffer, 1, sizeof buffer, pipe.get()));
    return out;
}

// Keeps each shared string in document order, so a position in the result equals the index a cell
// refers to.
std::vector<std::string> sharedStrings(const std::string& xml) {
    std::vector<std::string> strings;
    const std::regex si("<si><t[^>]*>([^<]*)</t></si>");
    for (std::sregex_iterator i(xml.begin(), xml.end(), si), e; i != e; ++i) strings.push_back((*i)[1]);
    return strings;
}

// The text of the cell ("B10"); "" when it holds none.
std::string cellText(const std::string& sheet, const std::vector<std::string>& strings, const std::string& ref) {
    std::smatch m;
    // Only shared-string cells (t="s") match, and their value is an index into `strings`.
    const std::regex cell("<c r=\"" + ref + "\"[^>]*t=\"s\"[^>]*><v>(\\d+)</v></c>");
    return std::regex_search(sheet, m, cell) ? strings.at(std::stoul(m[1])) : "";
}

TEST(PrintXlsx, TheSheetHoldsTitlesHeaderAndEveryBetAsText) {
    test::TempDir dir;
    const auto file = dir / "bets.xlsx";
    const PrintHeader header{"福彩3D", "2026340", "", ""};
    // Three bets make the cost line read "3 注，6 元", two per bet.
    ASSERT_TRUE(writePrintXlsx(file, header, {"012", "345", "678"}, "2026-12-05 20:15:00"));
    ASSERT_EQ(test::readBytes(file).substr(0, 2), "PK");

    const std::string sheet = member(file, "xl/worksheets/sheet1.xml");
    const auto strings = sharedStrings(member(file, "xl/sharedStrings.xml"));
    const std::pair<const char*, const char*> cells[] = {
        {"A4", "彩票期号：福彩3D 第2026340期，"}, {"A5", "投注注数：3 注，6 元"},
        {"A6", "投注时间：2026-12-05 20:15:00"},  {"A8", "序号"},
        {"D8", "第3位"},                          {"A9", "1"},
        {"B9", "0"},                              {"D10", "5"},
        {"A11", "3"},                             {"C11", "7"},
    };
    // Row 9 holds the first bet: A9 is its serial number 1, and B9 to D9 are its three digits. By
    // the same layout, "345" puts 5 in D10 and "678" puts 7 in C11.
    for (const auto& [ref, text] : cells) EXPECT_EQ(cellText(sheet, strings, ref), text) << ref;
    for (const char* merged : {"A1:M1", "A4:M4", "A7:M7"}) {
        EXPECT_NE(sheet.find(std::string("<mergeCell ref=\"") + merged + "\"/>"), std::string::npos) << merged;
    }
    EXPECT_NE(sheet.find("<row r=\"9\" spans=\"1:13\" ht=\"12\""), std::string::npos);
    // There are only three bets, so no row follows row 11.
    EXPECT_EQ(sheet.find("<row r=\"12\""), std::string::npos);

    const std::string styles = member(file, "xl/styles.xml");
    EXPECT_NE(styles.find("FFFFCC99"), std::string::npos);
    EXPECT_NE(styles.find("FFCCFFFF"), std::string::npos);
}

}  // namespace
}  // namespace cf::app
