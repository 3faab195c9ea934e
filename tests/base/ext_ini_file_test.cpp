/*
 * Checks TExtIniFile, the configuration file held as lines. Reads find the first matching section
 * and key. Writes insert or replace lines by fixed placement rules, then save the whole file as
 * GBK with CRLF endings, and a failed save leaves the lines unchanged. update() applies several
 * edits with one save, and save-on-write can be switched off.
 */
#include "base/ext_ini_file.h"

#include <gtest/gtest.h>

#include "base/gbk.h"
#include "support/temp_dir.h"

namespace cf::base {
namespace {

using test::readBytes;
using test::TempDir;
using test::writeBytes;

// Each test gets its own folder and file, written in GBK before it is opened.
class IniFileTest : public ::testing::Test {
protected:
    // Writes `text` (UTF-8 here, GBK on disk) to the file and opens it.
    TExtIniFile open(const std::string& text) {
        writeBytes(file_, utf8ToGbk(text));
        return TExtIniFile(file_);
    }
    std::string bytes() const { return readBytes(file_); }

    TempDir dir_;
    std::filesystem::path file_ = dir_ / "sschmx.ini";
};

TEST_F(IniFileTest, WritingToAnEmptyFileGivesExactlyTwoLines) {
    TExtIniFile ini(file_);
    ASSERT_TRUE(ini.writeString("SYSTEM", "TopData", "500"));
    // A new file holds just the header and the key, each ending in CRLF.
    EXPECT_EQ(bytes(), "[SYSTEM]\r\nTopData=500\r\n");
}

TEST_F(IniFileTest, WritesFollowTheInsertionRules) {
    struct Case {
        const char* name;
        std::string before;
        const char* section;
        const char* key;
        std::string after;
    };
    // writeBool(true) writes "1 " with a trailing blank. A new key goes before the next header,
    // before the empty line ending its section, or at the end. Section names match in any case
    // ("a" finds [A]) while keys match exactly, and only the first of two equal keys is replaced.
    // A last line without CRLF gets one.
    const Case cases[] = {
        {"between two headers", "[SYSTEM]\r\n[frmConfig]\r\nedtIssue=30\r\n", "SYSTEM", "KeepData",
         "[SYSTEM]\r\nKeepData=1 \r\n[frmConfig]\r\nedtIssue=30\r\n"},
        {"before the empty line ending the section", "[A]\r\nx=1\r\n\r\n[B]\r\n", "A", "KeepData",
         "[A]\r\nx=1\r\nKeepData=1 \r\n\r\n[B]\r\n"},
        {"section header is the last line", "[A]\r\nx=1\r\n[B]\r\n", "B", "KeepData",
         "[A]\r\nx=1\r\n[B]\r\nKeepData=1 \r\n"},
        {"missing section appended", "[A]\r\nx=1\r\n", "B", "KeepData",
         "[A]\r\nx=1\r\n[B]\r\nKeepData=1 \r\n"},
        {"existing key replaced, first one only", "[A]\r\nKeepData=0\r\nKeepData=0\r\n", "a", "KeepData",
         "[A]\r\nKeepData=1 \r\nKeepData=0\r\n"},
        {"key of another case is another key", "[A]\r\nkeepdata=0\r\n", "A", "KeepData",
         "[A]\r\nkeepdata=0\r\nKeepData=1 \r\n"},
        {"end of file reached", "[A]\r\nx=1", "A", "KeepData", "[A]\r\nx=1\r\nKeepData=1 \r\n"},
    };
    for (const auto& c : cases) {
        TExtIniFile ini = open(c.before);
        ASSERT_TRUE(ini.writeBool(c.section, c.key, true)) << c.name;
        EXPECT_EQ(bytes(), c.after) << c.name;
    }
}

TEST_F(IniFileTest, ReadsSectionsWithoutCaseAndKeysExactly) {
    // The value is everything after the first '='. An empty line ends the section, and of two
    // equal sections the first answers.
    TExtIniFile ini = open(
        "[SYSTEM]\r\nKeepData=1 \r\nTopData=a=b\r\nCurLotteryID=x7\r\nFileTypeIndex= 3\r\n"
        "\r\nAfterEmpty=1\r\n[SYSTEM]\r\nTopData=second\r\n");
    EXPECT_TRUE(ini.readBool("system", "KeepData", false));
    EXPECT_EQ(ini.readString("system", "keepdata", "none"), "none");
    EXPECT_EQ(ini.readString("SYSTEM", "TopData", ""), "a=b");
    // "x7" is no integer, so the default comes back, while " 3" reads as 3.
    EXPECT_EQ(ini.readInteger("SYSTEM", "CurLotteryID", 1), 1);
    EXPECT_EQ(ini.readInteger("SYSTEM", "FileTypeIndex", 0), 3);
    EXPECT_EQ(ini.readString("SYSTEM", "AfterEmpty", "cut"), "cut");
    EXPECT_EQ(ini.readString("Missing", "TopData", "d"), "d");
}

// The indexes behind the lookups must answer as a scan of the lines would.
TEST_F(IniFileTest, LookupsMatchAScanOfTheLines) {
    TExtIniFile ini = open("[S]\r\na=b=c\r\nk=1\r\nk=2\r\n[s]\r\nk=other\r\n");
    EXPECT_EQ(ini.readString("S", "a=b", ""), "c") << "a key holding = matches by prefix";
    EXPECT_EQ(ini.readString("S", "a", ""), "b=c");
    EXPECT_EQ(ini.readString("S", "k", ""), "1") << "the first key counts";
    // Setting an existing key replaces it in place.
    ini.setString("S", "n", "new");
    ini.setString("S", "n", "newer");
    EXPECT_EQ(ini.readString("S", "n", ""), "newer");
    // Only the first [S] goes, and [s] takes its place because sections match in any case.
    ini.removeSection("S");
    EXPECT_EQ(ini.readString("S", "k", ""), "other") << "the repeated section comes forward";
    ini.setString("T", "x", "1");
    // A missing section is appended at the end, and lines() holds the lines without their endings.
    EXPECT_EQ(ini.lines(), (std::vector<std::string>{"[s]", "k=other", "[T]", "x=1"}));
}

TEST_F(IniFileTest, BooleansAreOneBlankOrZero) {
    // Only "1 " and "0" are booleans; any other value, empty included, gives the default.
    TExtIniFile ini = open("[S]\r\na=1 \r\nb=0\r\nc=yes\r\nd=\r\n");
    EXPECT_TRUE(ini.readBool("S", "a", false));
    EXPECT_FALSE(ini.readBool("S", "b", true));
    EXPECT_TRUE(ini.readBool("S", "c", true));
    EXPECT_FALSE(ini.readBool("S", "c", false));
    EXPECT_TRUE(ini.readBool("S", "d", true));
    EXPECT_TRUE(ini.readBool("S", "missing", true));
    ASSERT_TRUE(ini.writeBool("S", "b", true));
    ASSERT_TRUE(ini.writeBool("S", "a", false));
    // false is written as "0", with no trailing blank.
    EXPECT_EQ(bytes(), "[S]\r\na=0\r\nb=1 \r\nc=yes\r\nd=\r\n");
}

TEST_F(IniFileTest, ErasingASectionTakesItsTrailingEmptyLines) {
    TExtIniFile ini = open("[A]\r\nx=1\r\n\r\n\r\n[B]\r\ny=2\r\n[C]\r\n");
    // The section name matches in any case, and the two empty lines after [A] go with it.
    ASSERT_TRUE(ini.eraseSection("a"));
    EXPECT_EQ(bytes(), "[B]\r\ny=2\r\n[C]\r\n");
    ASSERT_TRUE(ini.eraseSection("C"));
    EXPECT_EQ(bytes(), "[B]\r\ny=2\r\n");
}

TEST_F(IniFileTest, ReadsSectionKeysOnlyFromAFileOnDisk) {
    TExtIniFile ini = open("[过滤插件]\r\n插件一=a.so\r\n插件二=b.so\r\nnoequals\r\n\r\n[X]\r\nz=1\r\n");
    std::vector<std::string> keys{"kept"};
    // Keys are appended to the given list, a line without '=' counts as a key, and the empty line
    // ends the section.
    ini.readSection("过滤插件", keys);
    EXPECT_EQ(keys, (std::vector<std::string>{"kept", "插件一", "插件二", "noequals"}));

    TExtIniFile fresh(dir_ / "none.ini");
    // setString only changes memory, and readSection reads the file, so it finds nothing.
    fresh.setString("S", "k", "v");
    std::vector<std::string> none;
    fresh.readSection("S", none);
    EXPECT_TRUE(none.empty());
}

TEST_F(IniFileTest, KeepsChineseTextInGbk) {
    TExtIniFile ini(file_);
    // Section, key and value are all stored in GBK on disk and decoded back to UTF-8 on reading.
    ASSERT_TRUE(ini.writeString("27注校验选注", "frmCheckSelectChip", "和数值"));
    EXPECT_EQ(bytes(), "[27\xD7\xA2\xD0\xA3\xD1\xE9\xD1\xA1\xD7\xA2]\r\nfrmCheckSelectChip=\xBA\xCD\xCA\xFD\xD6\xB5\r\n");
    EXPECT_EQ(TExtIniFile(file_).readString("27注校验选注", "frmCheckSelectChip", ""), "和数值");
}

// A failed save reports the file and leaves the lines as they were, so
// memory never holds what the file does not.
TEST_F(IniFileTest, AFailedWriteReportsTheFileAndChangesNothing) {
    // The folder does not exist, so every save fails.
    TExtIniFile ini(dir_ / "missing-folder" / "a.ini");
    ini.setString("S", "k", "old");
    const std::vector<std::string> before = ini.lines();
    const Status written = ini.writeString("S", "k", "v");
    ASSERT_FALSE(written);
    EXPECT_NE(written.message().find("a.ini"), std::string::npos) << written.message();
    EXPECT_EQ(ini.lines(), before);
    // eraseSection and update fail the same way and also keep the lines as they were.
    EXPECT_FALSE(ini.eraseSection("S"));
    EXPECT_EQ(ini.lines(), before);
    EXPECT_FALSE(ini.update([](TExtIniFile& edited) {
        edited.setString("S", "k", "v");
        edited.setBool("T", "b", true);
    }));
    EXPECT_EQ(ini.lines(), before);
}

TEST_F(IniFileTest, AnUpdateSavesAllItsChangesAtOnce) {
    TExtIniFile ini = open("[A]\r\nx=1\r\n\r\n[B]\r\ny=2\r\n");
    ASSERT_TRUE(ini.update([](TExtIniFile& edited) {
        // The empty line after [A] stays, B goes with its lines, and C is appended at the end.
        edited.setInteger("A", "x", 5);
        edited.removeSection("B");
        edited.setBool("C", "on", true);
    }));
    EXPECT_EQ(bytes(), "[A]\r\nx=5\r\n\r\n[C]\r\non=1 \r\n");
}

// Without save-on-write the configuration only lives in memory.
TEST_F(IniFileTest, WithoutSaveOnWriteNothingReachesTheDisk) {
    TExtIniFile ini(dir_ / "missing-folder" / "a.ini", TExtIniFile::Start::Empty);
    ini.setSaveOnWrite(false);
    // The write succeeds and reads back even though the folder is missing, because nothing is
    // saved.
    ASSERT_TRUE(ini.writeInteger("SYSTEM", "FileTypeIndex", 2));
    EXPECT_EQ(ini.readInteger("SYSTEM", "FileTypeIndex", 0), 2);
    EXPECT_FALSE(std::filesystem::exists(dir_ / "missing-folder"));
}

}  // namespace
}  // namespace cf::base
