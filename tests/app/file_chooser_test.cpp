/*
 * Tests FileChooser against fake dialogs and a config file in a temporary folder. Opening a file
 * stores the type index the dialog reports in the config. Saving starts the dialog on that stored
 * index without changing it. A save appends the default extension to a bare file name and asks
 * before overwriting an existing file. Each test queues answers on the fake dialogs before calling
 * the chooser, and the fake dialogs record every request they receive, so tests can check what the
 * chooser asked for. parseFileTypes and fileTypeLabel are checked on their own.
 */
#include "app/file_chooser.h"

#include <gtest/gtest.h>

#include "app/config_keys.h"
#include "support/fake_dialogs.h"
#include "support/temp_dir.h"

namespace cf::app {
namespace {

// Members initialise in declaration order, so dir_ must come before config_, whose path is built
// from it, and chooser_ must come last because it is given dialogs_ and config_.
class FileChooserTest : public ::testing::Test {
protected:
    test::TempDir dir_;
    base::TExtIniFile config_{dir_ / "sschmx.ini"};
    test::FakeDialogs dialogs_;
    FileChooser chooser_{dialogs_, config_};

    // Queues one single-file reply; typeIndex is the type the fake dialog reports as chosen, not
    // anything derived from the file's extension.
    void answer(const std::filesystem::path& file, int typeIndex = 0) {
        dialogs_.files.push_back(FileDialogAnswer{file, typeIndex});
    }
};

TEST_F(FileChooserTest, ParsesTheFilterText) {
    // The filter text alternates description and mask, so four pipe-separated fields make two
    // types.
    auto types = parseFileTypes("文本文件(*.Txt)|*.Txt|所有文件(*.*)|*.*");
    ASSERT_EQ(types.size(), 2u);
    EXPECT_EQ(types[0].description, "文本文件(*.Txt)");
    EXPECT_EQ(types[1].masks, std::vector<std::string>{"*.*"});
}

TEST_F(FileChooserTest, OpenRemembersTheFileTypeAndSaveStartsOnIt) {
    // The reply reports type 1 for a ".3dc" file, so the stored index can only have come from the
    // dialog's answer.
    answer(dir_ / "a.3dc", 1);
    EXPECT_EQ(chooser_.ChooseOpenFile("A|*.a|B|*.b", dir_.path()), dir_ / "a.3dc");
    EXPECT_EQ(readKey(config_, config::kFileTypeIndex), 1);

    answer(dir_ / "b.b", 0);
    // No start folder, "b" as the default extension and "名字" as the proposed name.
    chooser_.ChooseSaveFile("A|*.a|B|*.b", std::nullopt, "b", "名字");
    EXPECT_EQ(dialogs_.fileRequests.back().typeIndex, 1);
    EXPECT_EQ(dialogs_.fileRequests.back().proposedName, "名字");
    EXPECT_EQ(readKey(config_, config::kFileTypeIndex), 1) << "saving does not change the remembered type";
}

TEST_F(FileChooserTest, OpenSeveralGivesEveryFileAndRemembersTheType) {
    // Queues a multi-file reply: two paths and type 1.
    dialogs_.fileSets.push_back(FilesDialogAnswer{{dir_ / "a.b", dir_ / "c.b"}, 1});
    EXPECT_EQ(chooser_.ChooseOpenFiles("A|*.a|B|*.b", dir_.path()),
              (std::vector<std::filesystem::path>{dir_ / "a.b", dir_ / "c.b"}));
    EXPECT_EQ(readKey(config_, config::kFileTypeIndex), 1);
    // Nothing is queued now, so the fake dialog cancels and the chooser gives an empty list.
    EXPECT_TRUE(chooser_.ChooseOpenFiles("A|*.a|B|*.b", dir_.path()).empty()) << "cancelled";
}

// Where only one file can be picked, that one is the choice.
TEST_F(FileChooserTest, OpenSeveralWithoutSuchADialogGivesTheOneFile) {
    // Routes openFiles to the Dialogs base version instead of the fake's multi-file queue, so the
    // result below comes from the single-file reply in files.
    struct OneFile : test::FakeDialogs {
        std::optional<FilesDialogAnswer> openFiles(const FileDialogRequest& r) override { return Dialogs::openFiles(r); }
    } dialogs;
    FileChooser chooser(dialogs, config_);
    dialogs.files.push_back(FileDialogAnswer{dir_ / "a.b", 1});
    EXPECT_EQ(chooser.ChooseOpenFiles("A|*.a|B|*.b", std::nullopt), std::vector<std::filesystem::path>{dir_ / "a.b"});
    EXPECT_EQ(readKey(config_, config::kFileTypeIndex), 1);
}

// One index serves every dialog: a type chosen in a longer list starts a
// shorter one on its first type, and a dialog that cannot tell the type in
// use leaves the remembered one.
TEST_F(FileChooserTest, TheRememberedTypeOutsideAListStartsOnTheFirst) {
    // Trace: type 3 is stored. The two-type list has no index 3, so its request starts at 0, and
    // its reply of -1 leaves 3 stored. The next four-type list starts on 3 again.
    answer(dir_ / "a.3d", 3);
    chooser_.ChooseOpenFile("A|*.a|B|*.b|C|*.c|D|*.3d", std::nullopt);
    answer(dir_ / "a.b", -1);
    chooser_.ChooseOpenFile("A|*.a|B|*.b", std::nullopt);
    EXPECT_EQ(dialogs_.fileRequests.back().typeIndex, 0);
    EXPECT_EQ(readKey(config_, config::kFileTypeIndex), 3);
    answer(dir_ / "a.3d");
    chooser_.ChooseOpenFile("A|*.a|B|*.b|C|*.c|D|*.3d", std::nullopt);
    EXPECT_EQ(dialogs_.fileRequests.back().typeIndex, 3);
}

// Only the file name decides: dots in folder names (the default program
// folder ~/.local/share/codefilter has one) do not count.
TEST_F(FileChooserTest, SaveAddsTheDefaultExtensionToFileNamesWithoutADot) {
    struct Case {
        std::filesystem::path chosen;
        const char* extension;
        std::filesystem::path saved;
    };
    // Holds a folder whose name starts with a dot, so a dot in the path is not in the file name.
    const auto hidden = dir_ / ".local" / "share" / "codefilter";
    // A dot only in a folder still gets the extension. "plan.txt" and "a.b.c" already have a dot
    // and are kept. An empty extension adds nothing.
    const Case cases[] = {
        {dir_ / "plan", "3dp", dir_ / "plan.3dp"},
        {dir_ / "my.folder" / "plan", "3dp", dir_ / "my.folder" / "plan.3dp"},
        {hidden / "方案", "flt", hidden / "方案.flt"},
        {hidden / "plan.txt", "3dp", hidden / "plan.txt"},
        {dir_ / "a.b.c", "3dp", dir_ / "a.b.c"},
        {dir_ / "plan", "", dir_ / "plan"},
    };
    for (const auto& c : cases) {
        answer(c.chosen);
        EXPECT_EQ(chooser_.ChooseSaveFile("P|*.3dp", dir_.path(), c.extension, ""), c.saved) << c.chosen;
    }
    // No reply is queued, so the dialog cancels and the result is empty.
    EXPECT_FALSE(chooser_.ChooseSaveFile("P|*.3dp", dir_.path(), "3dp", "")) << "cancelled";
}

// Remembering the file type is a configuration write like any other: when
// it fails the user hears why, and the file is opened all the same.
TEST_F(FileChooserTest, OpenGivesTheFileWhenTheTypeCannotBeRemembered) {
    // "blocker" is a plain file, so "blocker/sschmx.ini" cannot be created and storing the type
    // index fails.
    test::writeBytes(dir_ / "blocker", "");
    base::TExtIniFile unwritable(dir_ / "blocker" / "sschmx.ini");
    FileChooser chooser(dialogs_, unwritable);
    answer(dir_ / "a.3dc", 1);
    EXPECT_EQ(chooser.ChooseOpenFile("A|*.a|B|*.b", dir_.path()), dir_ / "a.3dc");
    // Exactly one message is shown, an error naming the ini file, while the chosen file is still
    // returned above.
    ASSERT_EQ(dialogs_.shown.size(), 1u);
    EXPECT_EQ(dialogs_.shown[0].kind, "error");
    EXPECT_NE(dialogs_.shown[0].text.find("sschmx.ini"), std::string::npos) << dialogs_.shown[0].text;
}

TEST_F(FileChooserTest, ATypeIsLabelledWithEachMaskOnce) {
    // A mask already written in the description is not repeated, and a missing mask is appended in
    // parentheses. With two masks, only "*.log" is added.
    const std::pair<FileType, const char*> cases[] = {
        {{"文本文件(*.Txt)", {"*.Txt"}}, "文本文件(*.Txt)"},
        {{"所有文件(*.*)", {"*.*"}}, "所有文件(*.*)"},
        {{"投注结果", {"*.3dc"}}, "投注结果(*.3dc)"},
        {{"文本(*.txt)", {"*.txt", "*.log"}}, "文本(*.txt)(*.log)"},
    };
    for (const auto& [type, label] : cases) EXPECT_EQ(fileTypeLabel(type), label) << type.description;
}

TEST_F(FileChooserTest, OverwritingAsksAndNoCancels) {
    // The file already exists and no yes is queued, so the overwrite question is answered no and
    // the save gives nothing.
    test::writeBytes(dir_ / "a.3dp", "x");
    answer(dir_ / "a.3dp");
    EXPECT_FALSE(chooser_.ChooseSaveFile("P|*.3dp", dir_.path(), "3dp", ""));
    ASSERT_EQ(dialogs_.shown.size(), 1u);
    EXPECT_EQ(dialogs_.shown[0].text, "该文件已经存在,确实要覆盖吗？\r\n" + (dir_ / "a.3dp").string());
    answer(dir_ / "a.3dp");
    dialogs_.answers.push_back(true);
    EXPECT_EQ(chooser_.ChooseSaveFile("P|*.3dp", dir_.path(), "3dp", ""), dir_ / "a.3dp");
}

}  // namespace
}  // namespace cf::app
