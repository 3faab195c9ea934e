// TfrmAllInOne ("合并投注"): files and the working set into the list, the
// merge grid, "返回投注" into "~CurTZ.3d" and the refusals.

#include <QComboBox>
#include <QTableWidget>
#include <QTreeWidget>
#include <QtTest>

#include "support/fake_dialogs.h"
#include "support/qt_find.h"
#include "support/temp_dir.h"
#include "ui/merge_bets_dialog.h"

using cf::test::child;
using cf::test::click;
using cf::test::readBytes;
using cf::test::writeBytes;

namespace {

// Builds the 合并投注 dialog over a temporary program folder, with faked file dialogs and progress, so
// tests can feed bet files and inspect the list, the merge grid and the working-set file.
// chooseFile both writes a file and queues it as the next open-dialog answer, so a press on btnAdd
// picks it up. The working set lives at files.current and is written by "返回投注". gridRow reads
// every cell of one grid row for direct comparison.
struct Fixture {
    cf::test::TempDir dir;
    cf::base::ProgramFolder folder{dir.path()};
    cf::bets::WorkingFiles files = cf::bets::WorkingFiles::in(folder);
    cf::base::TExtIniFile config{dir / "sschmx.ini"};
    cf::test::FakeDialogs dialogs;
    cf::test::FakeProgress progress;
    cf::ui::TfrmAllInOne dialog{dialogs, config, files, progress};

    // The file must exist before the press, because the dialog reads it as soon as the answer is
    // returned.
    void chooseFile(const std::string& name, const std::string& bytes) {
        writeBytes(dir / name, bytes);
        dialogs.files.push_back(cf::app::FileDialogAnswer{dir / name, 0});
    }
    // Reads every column of the given row; the row must exist, since item() is dereferenced
    // without a check.
    QStringList gridRow(int row) {
        auto* grid = child<QTableWidget>(dialog, "sgrdResult");
        QStringList cells;
        for (int c = 0; c < grid->columnCount(); ++c) cells << grid->item(row, c)->text();
        return cells;
    }
};

}  // namespace

class MergeBetsDialogTest : public QObject {
    Q_OBJECT

private slots:
    void mergesAFileWithTheWorkingSetAndReturnsTheSharedBets() {
        Fixture f;
        f.chooseFile("a.3dc", "123\r\n456\r\n");
        // Writes the working set directly, so btnCurrent has something to add.
        writeBytes(f.files.current, "456\r\n789\r\n");
        click(f.dialog, "btnAdd");
        click(f.dialog, "btnCurrent");
        auto* list = child<QTreeWidget>(f.dialog, "lstResult");
        // Two source files of two bets each give four list items; the third holds the working
        // set's first bet, 4 5 6, under "1".
        QCOMPARE(list->topLevelItemCount(), 4);
        QCOMPARE(list->topLevelItem(2)->text(0), QStringLiteral("1"));
        QCOMPARE(list->topLevelItem(2)->text(1), QStringLiteral("4 5 6"));

        click(f.dialog, "btnMerge");
        QCOMPARE(child<QTableWidget>(f.dialog, "sgrdResult")->rowCount(), 3);
        // Row 1 of the grid is 456 with count 2, because it is the one bet found in both sources.
        QCOMPARE(f.gridRow(1), (QStringList{"2", "4 5 6", "2"}));
        QCOMPARE(f.progress.texts, (std::vector<std::string>{"正在进行合并投注，请稍等 ..."}));
        QVERIFY(!f.progress.visible);

        // A minimum count of 2 keeps only bets found in at least two sources, so returning writes
        // just "456".
        child<QComboBox>(f.dialog, "cbxMin")->setCurrentText("2");
        click(f.dialog, "btnReturn");
        QCOMPARE(f.dialog.result(), int(QDialog::Accepted));
        QCOMPARE(readBytes(f.files.current), std::string("456\r\n"));
        QVERIFY(f.dialogs.shown.empty());
    }

    void refusesAMissingWorkingSetAndTooFewBets() {
        Fixture f;
        // btnCurrent with no working-set file warns and adds nothing.
        click(f.dialog, "btnCurrent");
        f.chooseFile("one.3dc", "123\r\n");
        click(f.dialog, "btnAdd");
        click(f.dialog, "btnMerge");
        // A single bet is too few to merge, so the grid stays empty and no progress text is shown.
        QCOMPARE(f.dialogs.shown, (std::vector<cf::test::FakeDialogs::Shown>{
                                      {"warning", "对不起，当前投注结果为空！"},
                                      {"information", "当前投注结果小于2注，无法进行合并处理！"}}));
        QCOMPARE(child<QTableWidget>(f.dialog, "sgrdResult")->rowCount(), 0);
        QVERIFY(f.progress.texts.empty());
        click(f.dialog, "btnClear");
        QCOMPARE(child<QTreeWidget>(f.dialog, "lstResult")->topLevelItemCount(), 0);
    }

    void savesTheGridAndOffersTheCountRange() {
        Fixture f;
        // The same bet twice in one file merges into one row with count 2.
        f.chooseFile("a.3dc", "123\r\n123\r\n");
        click(f.dialog, "btnAdd");
        click(f.dialog, "btnMerge");
        f.dialogs.files.push_back(cf::app::FileDialogAnswer{f.dir / "grid", 0});
        click(f.dialog, "btnSave");
        // The answer "grid" is saved as grid.txt, with the columns separated by two spaces.
        QCOMPARE(readBytes(f.dir / "grid.txt"), std::string("1  1 2 3  2  \r\n"));
        for (const char* name : {"cbxMin", "cbxMax"}) {
            auto* box = child<QComboBox>(f.dialog, name);
            // Both count boxes offer 50 entries and accept typed values; the defaults are 1 and 9.
            QCOMPARE(box->count(), 50);
            QVERIFY(box->isEditable());
        }
        QCOMPARE(child<QComboBox>(f.dialog, "cbxMin")->currentText(), QStringLiteral("1"));
        QCOMPARE(child<QComboBox>(f.dialog, "cbxMax")->currentText(), QStringLiteral("9"));
        // Cancelling writes nothing.
        click(f.dialog, "btnCancel");
        QCOMPARE(f.dialog.result(), int(QDialog::Rejected));
        // Cancelling rejects the dialog, and the working-set file is never created.
        QVERIFY(!std::filesystem::exists(f.files.current));
    }
};

QTEST_MAIN(MergeBetsDialogTest)
#include "merge_bets_dialog_test.moc"
