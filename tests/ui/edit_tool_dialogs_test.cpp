// The bet editing dialogs: 添加投注号码, 投注号码替换 and 绝对保留投注, on the
// working files of a temporary program folder.

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QRadioButton>
#include <QtTest>

#include "base/ext_ini_file.h"
#include "support/fake_dialogs.h"
#include "support/qt_find.h"
#include "support/temp_dir.h"
#include "ui/abs_keep_dialog.h"
#include "ui/add_chip_dialog.h"
#include "ui/chip_code_frame.h"
#include "ui/chip_code_replace_dialog.h"
#include "ui/qt_text.h"

using cf::test::child;
using cf::test::click;
using cf::test::readBytes;
using cf::test::writeBytes;
using cf::ui::qs;

namespace {

// Drives the three bet-editing dialogs through their buttons and list signals, then checks both
// the listed rows and the bytes the dialogs write to the working files. Each test builds a Folder,
// constructs a dialog on its paths and the fake dialogs, feeds digits through select(), presses
// buttons with click() and reads rows with listed(). noRandom returns the low end of any range, so
// the dialogs that take it choose the same way on every run. Files are compared as raw bytes, so
// the CRLF line ends are part of every expected value.
int noRandom(int lo, int) { return lo; }

// Sets per-position digit strings on the dialog's chip code frame; a string of several digits
// offers each of them for that position.
void select(QWidget& dialog, const cf::bets::Selections& s) {
    child<cf::ui::TfraChipCode>(dialog, "fraChipCode")->setSelections(s);
}

// Row texts in display order with duplicates kept, so a test sees exactly what the list holds.
QStringList listed(QWidget& dialog, const char* name) {
    QStringList items;
    auto* list = child<QListWidget>(dialog, name);
    for (int i = 0; i < list->count(); ++i) items << list->item(i)->text();
    return items;
}

}  // namespace

class EditToolDialogsTest : public QObject {
    Q_OBJECT

    struct Folder {
        cf::test::TempDir dir;
        cf::test::FakeDialogs dialogs;
        // Both paths lie inside the temporary folder; neither file exists until a test or a dialog
        // writes it.
        std::filesystem::path current = dir / "~CurTZ.3d";
        std::filesystem::path absKeep = dir / "~AbsKeepChip.dat";
    };

private slots:
    void addChipListButtonsAndCount() {
        Folder f;
        cf::ui::TfrmAddChip d(f.dialogs, f.current, noRandom, nullptr);
        QCOMPARE(d.windowTitle(), QStringLiteral("添加投注号码"));
        // Hundreds 1, tens 2 and units 3 or 4 expand to 123 and 124; the list keeps both copies
        // from the two clicks.
        select(d, {"1", "2", "34"});
        click(d, "btnAdd");
        click(d, "btnAdd");
        QCOMPARE(listed(d, "lstChipCode"), QStringList({"123", "124", "123", "124"}));
        // The label shows the current row counted from 1 over the row count, and 0 when no row is
        // current: 0/4 here, then 2/4 once row 1 is made current.
        QCOMPARE(child<QLabel>(d, "lblCount")->text(), QStringLiteral("0/4"));
        auto* list = child<QListWidget>(d, "lstChipCode");
        list->setCurrentRow(1);
        QCOMPARE(child<QLabel>(d, "lblCount")->text(), QStringLiteral("2/4"));
        // Deletes the current row, which is the first 124.
        click(d, "btnDelete");
        QCOMPARE(listed(d, "lstChipCode"), QStringList({"123", "123", "124"}));
        // A double click removes the clicked row as well, here the last 124.
        emit list->itemDoubleClicked(list->item(2));
        QCOMPARE(listed(d, "lstChipCode"), QStringList({"123", "123"}));
        select(d, {"5", "6", "7"});
        // Replace drops every listed row and lists only the new expansion.
        click(d, "btnReplace");
        QCOMPARE(listed(d, "lstChipCode"), QStringList({"567"}));
        // An empty position yields no numbers, so this add leaves the list as it was.
        select(d, {"1", "", "2"});
        click(d, "btnAdd");
        QCOMPARE(listed(d, "lstChipCode"), QStringList({"567"}));
        click(d, "btnClear");
        QVERIFY(listed(d, "lstChipCode").isEmpty());
        QCOMPARE(child<QLabel>(d, "lblCount")->text(), QStringLiteral("0/0"));
    }

    void addChipWritesTheWorkingFile_data() {
        // The file already holds 124 and 500, and the list gets 123, 124, 123, 124. In both rows
        // the result is merged with the file and sorted; with dropRepeats each number appears
        // once.
        QTest::addColumn<bool>("dropRepeats");
        QTest::addColumn<QByteArray>("file");
        QTest::newRow("duplicates dropped") << true << QByteArray("123\r\n124\r\n500\r\n");
        QTest::newRow("duplicates kept") << false << QByteArray("123\r\n123\r\n124\r\n124\r\n124\r\n500\r\n");
    }
    void addChipWritesTheWorkingFile() {
        QFETCH(bool, dropRepeats);
        QFETCH(QByteArray, file);
        Folder f;
        writeBytes(f.current, "124\r\n500\r\n");
        cf::ui::TfrmAddChip d(f.dialogs, f.current, noRandom, nullptr);
        // Dropping repeats is on when the dialog opens.
        QVERIFY(child<QCheckBox>(d, "chkDelRepeat")->isChecked());
        child<QCheckBox>(d, "chkDelRepeat")->setChecked(dropRepeats);
        select(d, {"1", "2", "34"});
        click(d, "btnAdd");
        click(d, "btnAdd");
        click(d, "btnOK");
        QCOMPARE(d.result(), int(QDialog::Accepted));
        QCOMPARE(QByteArray::fromStdString(readBytes(f.current)), file);
    }

    void addChipClosesWithOkWhenEmpty() {
        Folder f;
        cf::ui::TfrmAddChip d(f.dialogs, f.current, noRandom, nullptr);
        d.show();
        // With nothing listed, OK still accepts and the working file is not created.
        click(d, "btnOK");
        QCOMPARE(d.result(), int(QDialog::Accepted));
        QVERIFY(!std::filesystem::exists(f.current));
        d.show();
        click(d, "btnCancel");
        QCOMPARE(d.result(), int(QDialog::Rejected));
        // Escape in a digit box, where the dialog opens its focus, closes it.
        d.setResult(QDialog::Accepted);
        d.show();
        // The result was set to Accepted just before, so Rejected here can only come from this
        // key.
        QTest::keyClick(cf::test::child<QLineEdit>(d, "edt_SelectNum"), Qt::Key_Escape);
        QCOMPARE(d.result(), int(QDialog::Rejected));
        QVERIFY(!d.isVisible());
    }

    void replaceDefaults() {
        Folder f;
        // The two numbers are the first and last selected rows, counted from 0.
        cf::ui::TfrmChipCodeReplace d(f.dialogs, f.current, 0, 0);
        QCOMPARE(d.windowTitle(), QStringLiteral("投注号码替换"));
        QCOMPARE(child<QComboBox>(d, "cbxPosition")->currentText(), QStringLiteral("任意位"));
        QCOMPARE(child<QComboBox>(d, "cbxSource")->currentText(), QStringLiteral("0"));
        QCOMPARE(child<QComboBox>(d, "cbxTarget")->currentText(), QStringLiteral("1"));
        QVERIFY(child<QRadioButton>(d, "rdbAll")->isChecked());
        QVERIFY(child<QCheckBox>(d, "chkDelRepeat")->isChecked());
        QCOMPARE(child<QPushButton>(d, "btnOK")->text(), QStringLiteral("确定(&O)"));
        QCOMPARE(child<QPushButton>(d, "btnCancel")->text(), QStringLiteral("取消(&C)"));
    }

    void replaceRewritesTheWorkingFile_data() {
        // Position index 2 is the tens place and index 0 any place. Tens 5 to 6 changes only 151,
        // giving 161, 161, 515, 100; dropping repeats keeps the first copy and the file order.
        // Rows 2 to 3 are 515 and 100, so replacing 1 by 9 there gives 595 and 900 while 151 and
        // 161 stay. Replacing 5 by 5 writes the file back unchanged.
        QTest::addColumn<int>("position");
        QTest::addColumn<int>("source");
        QTest::addColumn<int>("target");
        QTest::addColumn<bool>("onlySelected");
        QTest::addColumn<bool>("dropRepeats");
        QTest::addColumn<QByteArray>("file");
        // The set is 151, 161, 515, 100; rows 2 to 3 are selected.
        QTest::newRow("tens 5 to 6") << 2 << 5 << 6 << false << true << QByteArray("161\r\n515\r\n100\r\n");
        QTest::newRow("tens, duplicates kept") << 2 << 5 << 6 << false << false
                                               << QByteArray("161\r\n161\r\n515\r\n100\r\n");
        QTest::newRow("selected rows only") << 0 << 1 << 9 << true << true << QByteArray("151\r\n161\r\n595\r\n900\r\n");
        QTest::newRow("a digit by itself") << 0 << 5 << 5 << false << true
                                           << QByteArray("151\r\n161\r\n515\r\n100\r\n");
    }
    void replaceRewritesTheWorkingFile() {
        QFETCH(int, position);
        QFETCH(int, source);
        QFETCH(int, target);
        QFETCH(bool, onlySelected);
        QFETCH(bool, dropRepeats);
        QFETCH(QByteArray, file);
        Folder f;
        writeBytes(f.current, "151\r\n161\r\n515\r\n100\r\n");
        // Rows 2 and 3 are the selection that rdbSelected restricts the replacement to.
        cf::ui::TfrmChipCodeReplace d(f.dialogs, f.current, 2, 3);
        child<QComboBox>(d, "cbxPosition")->setCurrentIndex(position);
        child<QComboBox>(d, "cbxSource")->setCurrentIndex(source);
        child<QComboBox>(d, "cbxTarget")->setCurrentIndex(target);
        child<QRadioButton>(d, onlySelected ? "rdbSelected" : "rdbAll")->setChecked(true);
        child<QCheckBox>(d, "chkDelRepeat")->setChecked(dropRepeats);
        click(d, "btnOK");
        QCOMPARE(d.result(), int(QDialog::Accepted));
        QCOMPARE(QByteArray::fromStdString(readBytes(f.current)), file);
    }

    void replaceCancelLeavesTheFile() {
        Folder f;
        writeBytes(f.current, "100\r\n");
        cf::ui::TfrmChipCodeReplace d(f.dialogs, f.current, 0, 0);
        d.show();
        // Cancel writes nothing, so the file keeps its bytes.
        click(d, "btnCancel");
        QCOMPARE(d.result(), int(QDialog::Rejected));
        QCOMPARE(readBytes(f.current), std::string("100\r\n"));
    }

    void absKeepLoadsOnShowAndWritesExpandedOnClose() {
        Folder f;
        cf::base::TExtIniFile config(f.dir / "sschmx.ini");
        writeBytes(f.absKeep, "123\r\n");
        cf::ui::TfrmAbsKeepForm d({f.dialogs, config, f.absKeep, f.dir.path()}, noRandom, nullptr);
        QCOMPARE(d.windowTitle(), QStringLiteral("绝对保留投注"));
        // The kept file is read when the dialog is shown, not when it is built.
        d.show();
        QCOMPARE(listed(d, "lstFilter"), QStringList({"123"}));
        // A position offering several digits is listed as one comma-joined item and is only
        // expanded on writing.
        select(d, {"4", "5", "67"});
        click(d, "btnAdd");
        select(d, {"1", "2", "3"});
        click(d, "btnAdd");  // asks before listing an item twice: No
        // A missing hundreds digit shows a message and lists nothing; together with the duplicate
        // question, that makes two shown dialogs.
        select(d, {"", "2", "3"});
        click(d, "btnAdd");
        QCOMPARE(listed(d, "lstFilter"), QStringList({"123", "4,5,67"}));
        QCOMPARE(f.dialogs.shown.size(), size_t(2));
        QCOMPARE(qs(f.dialogs.shown[1].text), QStringLiteral("请选择投第一位投注号码。"));
        QCOMPARE(child<QLabel>(d, "lblFltCountInfo")->text(), QStringLiteral("当前序号/条件个数：2/2"));
        // Closing writes every item expanded: 123 as it is, and 4,5,67 as 456 and 457.
        click(d, "btnClose");
        QCOMPARE(readBytes(f.absKeep), std::string("123\r\n456\r\n457\r\n"));
    }

    void absKeepSavesExpandedAndLoadsItemsAsTheyAre() {
        Folder f;
        cf::base::TExtIniFile config(f.dir / "sschmx.ini");
        cf::ui::TfrmAbsKeepForm d({f.dialogs, config, f.absKeep, f.dir.path()}, noRandom, nullptr);
        d.show();
        // Nine, nine, then zero or one, which expands to 990 and 991.
        select(d, {"9", "9", "01"});
        click(d, "btnAdd");
        // The fake file dialog answers the next request with this path and type index 0; the saved
        // file gets the .3d ending added.
        f.dialogs.files.push_back(cf::app::FileDialogAnswer{f.dir / "kept", 0});
        click(d, "btnSave");
        const auto& request = f.dialogs.fileRequests.at(0);
        QCOMPARE(request.folder, f.dir.path());
        QCOMPARE(qs(request.proposedName), QStringLiteral("绝对保留号码"));
        QCOMPARE(request.types.size(), size_t(3));
        QCOMPARE(readBytes(f.dir / "kept.3d"), std::string("990\r\n991\r\n"));

        // Lines are listed as written, with the comma form kept; this load uses type index 1.
        writeBytes(f.dir / "mine.txt", "1,2,3\r\n456\r\n");
        f.dialogs.files.push_back(cf::app::FileDialogAnswer{f.dir / "mine.txt", 1});
        // Loading replaces the listed 9,9,01 item rather than appending to it.
        click(d, "btnLoad");
        QCOMPARE(listed(d, "lstFilter"), QStringList({"1,2,3", "456"}));
        // Rejecting also writes the kept file, expanding 1,2,3 to 123 alongside 456.
        d.reject();
        QCOMPARE(readBytes(f.absKeep), std::string("123\r\n456\r\n"));
    }
};

QTEST_MAIN(EditToolDialogsTest)
#include "edit_tool_dialogs_test.moc"
