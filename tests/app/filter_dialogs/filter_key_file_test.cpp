/*
 * Tests WriteFilterKey and ReadFilterKey, which pick a filter file through FileChooser and then
 * write or read one key in it. Writing reports Written, Cancelled when the dialog is cancelled or
 * the overwrite is declined, or Failed when the file cannot be written. Reading reports whether a
 * file was chosen, whether it could be read, and the key's value if present.
 */
#include "app/filter_dialogs/filter_key_file.h"

#include <gtest/gtest.h>

#include "base/text_file.h"
#include "support/fake_dialogs.h"
#include "support/temp_dir.h"

namespace cf::app {
namespace {

// Same member order rule as the file chooser tests: dir_ before config_, and chooser_ last.
class FilterKeyFileTest : public ::testing::Test {
protected:
    test::TempDir dir_;
    base::TExtIniFile config_{dir_ / "sschmx.ini"};
    test::FakeDialogs dialogs_;
    FileChooser chooser_{dialogs_, config_};

    // Queues one file reply with type 0.
    void choose(const std::filesystem::path& file) { dialogs_.files.push_back(FileDialogAnswer{file, 0}); }
};

TEST_F(FilterKeyFileTest, WritingUpdatesTheFileAndReadingFindsTheKey) {
    const auto file = dir_ / "mine.flt";
    ASSERT_TRUE(base::writeTextFile(file, "[过滤]\r\n常规过滤=和数值:10-17;\r\n\r\n[容错]\r\n总容错=N\r\n"));
    choose(file);
    // The file already exists, so the save asks about overwriting and needs this yes.
    dialogs_.answers.push_back(true);  // overwrite
    ASSERT_EQ(WriteFilterKey(chooser_, "常用指标", "E|0-1;D|和数值:0,1;"), FilterKeyWrite::Written);
    // The new key is appended at the end of the first section, before the blank line, and
    // everything else is kept byte for byte.
    EXPECT_EQ(base::readTextFile(file),
              "[过滤]\r\n常规过滤=和数值:10-17;\r\n常用指标=E|0-1;D|和数值:0,1;\r\n\r\n[容错]\r\n总容错=N\r\n");
    // The key name is proposed as the file name.
    EXPECT_EQ(dialogs_.fileRequests.back().proposedName, "常用指标");

    choose(file);
    EXPECT_EQ(ReadFilterKey(chooser_, "常用指标").value, "E|0-1;D|和数值:0,1;");
    choose(file);
    const FilterKeyRead missing = ReadFilterKey(chooser_, "奇偶过滤");
    // The file was chosen and read, but the key is absent, so there is no value.
    EXPECT_TRUE(missing.chosen && missing.readable);
    EXPECT_FALSE(missing.value);
}

TEST_F(FilterKeyFileTest, CancelAndDeclinedOverwriteWriteNothing) {
    // Nothing is queued, so both dialogs cancel.
    EXPECT_EQ(WriteFilterKey(chooser_, "常用指标", "D|和数值:1;"), FilterKeyWrite::Cancelled);
    EXPECT_FALSE(ReadFilterKey(chooser_, "常用指标").chosen);
    const auto file = dir_ / "mine.flt";
    test::writeBytes(file, "x");
    choose(file);
    EXPECT_EQ(WriteFilterKey(chooser_, "常用指标", "D|和数值:1;"), FilterKeyWrite::Cancelled)
        << "No to the overwrite question";
    EXPECT_EQ(test::readBytes(file), "x");
}

TEST_F(FilterKeyFileTest, AFileThatCannotBeWrittenOrReadIsReported) {
    const auto folder = dir_ / "folder.flt";
    // A folder with a filter-like name gets past the chooser but can be neither written nor read.
    std::filesystem::create_directory(folder);
    choose(folder);
    dialogs_.answers.push_back(true);  // it exists: overwrite
    EXPECT_EQ(WriteFilterKey(chooser_, "常用指标", "D|和数值:1;"), FilterKeyWrite::Failed);
    choose(folder);
    EXPECT_FALSE(ReadFilterKey(chooser_, "常用指标").readable);
}

TEST_F(FilterKeyFileTest, AnUnreadableFileIsReported) {
    choose(dir_ / "missing.flt");
    const FilterKeyRead read = ReadFilterKey(chooser_, "常用指标");
    EXPECT_TRUE(read.chosen);
    EXPECT_FALSE(read.readable);
}

}  // namespace
}  // namespace cf::app
