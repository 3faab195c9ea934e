// The draw maintenance dialog driven as a user would: add, correct and
// delete a draw of the current game.

#include <QAbstractItemModelTester>
#include <QDateEdit>
#include <QFile>
#include <QHeaderView>
#include <QScrollBar>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QTimeEdit>
#include <QtTest>

#include "app/draw_maintenance.h"
#include "support/fake_dialogs.h"
#include "support/qt_find.h"
#include "support/temp_dir.h"
#include "ui/draw_maintenance_dialog.h"

namespace {

using Shown = cf::test::FakeDialogs::Shown;

using cf::test::child;

// Sets the box's text directly, without key events.
void type(QWidget& dialog, const char* box, const QString& text) { child<QLineEdit>(dialog, box)->setText(text); }
using cf::test::click;

// Fixes now at 2009-01-20 09:05:00, so the dialog's starting date is known in advance, whatever
// day the test runs.
class FixedClock : public cf::app::Clock {
public:
    cf::base::DateTime now() const override { return {2009, 1, 20, 9, 5, 0}; }
};

// The dialog shown over a fresh program folder's database, with the date
// box on 2009-01-20.
struct OpenDialog {
    // Showing happens in the body, after every member is built.
    OpenDialog() { dialog.show(); }
    cf::test::TempDir home;
    cf::base::ProgramFolder folder{home.path()};
    cf::data::Tdm3D db{folder, 1};
    cf::test::FakeDialogs dialogs;
    FixedClock clock;
    // Declared last, so it is built after the database, dialogs and clock it is given, and
    // destroyed before them.
    cf::ui::TfrmLotteryData dialog{db, dialogs, clock, home.path()};
};

int rowCount(QTableView* grid) { return grid->model()->rowCount(); }
// Finds the column by header caption rather than position, so the test does not depend on column
// order. A missing caption comes back as text, so the comparison shows which caption was not
// found.
QString cell(QTableView* grid, int row, const char* column) {
    const auto* model = grid->model();
    for (int c = 0; c < model->columnCount(); ++c)
        if (model->headerData(c, Qt::Horizontal).toString() == QString::fromUtf8(column))
            return model->index(row, c).data().toString();
    return "no column " + QString::fromUtf8(column);
}

QList<int> widths(QTableView* grid) {
    QList<int> sizes;
    for (int c = 0; c < grid->model()->columnCount(); ++c) sizes << grid->horizontalHeader()->sectionSize(c);
    return sizes;
}

}  // namespace

class DrawMaintenanceDialogTest : public QObject {
    Q_OBJECT
private slots:
    // The grid lists the newest draw first. A sale of 1.5 is refused with one warning and adds no
    // row. A sale of 0 adds the draw, and adding the same issue again is refused, still leaving
    // one row. Saving changes the stored result from 123 to 456. A second draw then lands at row 0
    // and is selected. Picking row 1 loads the older draw into the boxes, and deleting it leaves
    // the remaining draw current at row 0.
    void addCorrectAndDeleteADraw() {
        OpenDialog open;
        auto& [home, folder, db, dialogs, clock, dialog] = open;
        QCOMPARE(dialog.windowTitle(), QStringLiteral("彩票数据维护"));
        QCOMPARE(child<QDateEdit>(dialog, "dtpEnd")->date(), QDate(2009, 1, 20));
        child<QDateEdit>(dialog, "dtpEnd")->setDate(QDate(2025, 1, 20));  // the issues' day
        auto* grid = child<QTableView>(dialog, "grdIssue");
        QCOMPARE(rowCount(grid), 0);

        type(dialog, "edtIssue", "250120001");
        type(dialog, "edtResult", "123");
        type(dialog, "edtSale", "1.5");
        click(dialog, "btnAdd");
        // Exactly one message so far, so the refusal showed nothing else.
        QCOMPARE(dialogs.shown, (std::vector<Shown>{{"warning", std::string(cf::app::kSaleNotInteger)}}));
        QCOMPARE(rowCount(grid), 0);

        type(dialog, "edtSale", "0");
        click(dialog, "btnAdd");
        click(dialog, "btnAdd");  // the issue exists now
        QCOMPARE(dialogs.shown.back(), (Shown{"warning", std::string(cf::app::kDrawAddFailed)}));
        QCOMPARE(rowCount(grid), 1);
        QCOMPARE(db.ResultOf("250120001"), std::string("123"));

        type(dialog, "edtResult", "456");
        click(dialog, "btnSave");
        QCOMPARE(db.ResultOf("250120001"), std::string("456"));
        QCOMPARE(cell(grid, 0, "开奖结果"), QStringLiteral("456"));

        type(dialog, "edtIssue", "250120002");
        type(dialog, "edtResult", "789");
        click(dialog, "btnAdd");
        QCOMPARE(rowCount(grid), 2);
        QCOMPARE(grid->currentIndex().row(), 0);  // the added draw, newest
        QVERIFY(grid->selectionModel()->isRowSelected(0));
        grid->setCurrentIndex(grid->model()->index(1, 0));  // the older draw, shown in the boxes
        QCOMPARE(child<QLineEdit>(dialog, "edtIssue")->text(), QStringLiteral("250120001"));
        QCOMPARE(child<QLineEdit>(dialog, "edtResult")->text(), QStringLiteral("456"));
        click(dialog, "btnDelete");
        QCOMPARE(rowCount(grid), 1);
        // An empty result is what ResultOf gives for an issue no longer stored.
        QCOMPARE(db.ResultOf("250120001"), std::string());
        QCOMPARE(db.ResultOf("250120002"), std::string("789"));
        QCOMPARE(grid->currentIndex().row(), 0);
        QCOMPARE(child<QLineEdit>(dialog, "edtIssue")->text(), QStringLiteral("250120002"));
        click(dialog, "btnClose");
        QVERIFY(!dialog.isVisible());
    }

    // A refused entry says why, keeps the boxes as typed and puts the focus
    // in the box to correct.
    void aRefusedEntryPointsAtItsBox() {
        OpenDialog open;
        auto& [home, folder, db, dialogs, clock, dialog] = open;
        // Focus checks need an active window; without one focusWidget does not point at the
        // dialog's boxes.
        QVERIFY(QTest::qWaitForWindowActive(&dialog));
        type(dialog, "edtIssue", "90120001");
        type(dialog, "edtResult", "12a");
        // The result form is checked and refused here, with focus sent to the result box and its
        // text kept as typed.
        click(dialog, "btnAdd");
        QCOMPARE(dialogs.shown.back(), (Shown{"warning", std::string(cf::app::kDrawResultForm)}));
        QCOMPARE(QApplication::focusWidget(), child<QLineEdit>(dialog, "edtResult"));
        QCOMPARE(child<QLineEdit>(dialog, "edtResult")->text(), QStringLiteral("12a"));
        type(dialog, "edtResult", "123");
        type(dialog, "edtIssue", "90121001");
        // With the result corrected, Save refuses this issue instead, so the focus moves to the
        // issue box. The final count shows neither action stored a draw.
        click(dialog, "btnSave");
        QCOMPARE(dialogs.shown.back().kind, std::string("warning"));
        QCOMPARE(QApplication::focusWidget(), child<QLineEdit>(dialog, "edtIssue"));
        QCOMPARE(db.ScalarInt("SELECT COUNT(*) FROM LotteryIssue"), 0);
    }

    // The grid shows captions, not the database's names, and its columns
    // keep their widths and place whatever rows the actions and their
    // messages bring: a start time fits even when the game was empty at opening.
    void theColumnsStayPut() {
        OpenDialog open;
        auto& [home, folder, db, dialogs, clock, dialog] = open;
        // Waits until the window is on screen, so section widths and scroll bars are laid out
        // before they are measured.
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        auto* grid = child<QTableView>(dialog, "grdIssue");
        QStringList captions;
        for (int c = 0; c < grid->model()->columnCount(); ++c)
            captions << grid->model()->headerData(c, Qt::Horizontal).toString();
        QVERIFY2(captions.mid(0, 3) == QStringList({QStringLiteral("彩种编号"), QStringLiteral("期号"), QStringLiteral("开奖时间")}),
                 qPrintable(captions.join(' ')));
        // The internal column names must never appear as captions.
        for (const char* name : {"LotteryID", "StartTime", "Count1", "machine", "ball"})
            QVERIFY2(!captions.contains(QString::fromUtf8(name)), name);
        const int startColumn = captions.indexOf(QStringLiteral("开奖时间"));
        const QList<int> opened = widths(grid);
        // Even with no rows at opening, the start-time column is already wide enough for a full
        // date and time.
        QVERIFY(opened[startColumn] > grid->fontMetrics().horizontalAdvance(QStringLiteral("2025-01-20 09:08:00")));

        // Enough draws for the vertical scroll bar, brought by an import and its message.
        QStringList lines{QStringLiteral("[江西时时彩]")};
        // Sixty issues padded to three digits, for example i = 7 gives "250120007". The first line
        // names the game in brackets, and lines are joined with CRLF and written in the local
        // 8-bit encoding.
        for (int i = 1; i <= 60; ++i) lines << QStringLiteral("250120%1  123  2025-01-20").arg(i, 3, 10, QChar('0'));
        const auto file = home.path() / "draws.txt";
        QFile out(QString::fromStdString(file.string()));
        QVERIFY(out.open(QIODevice::WriteOnly));
        out.write(lines.join("\r\n").toLocal8Bit());
        out.close();
        // Queues the file dialog's answer, so the import opens this file with no user step.
        dialogs.files.push_back(cf::app::FileDialogAnswer{file, 0});
        grid->horizontalScrollBar()->setValue(37);
        // The scroll bar may clamp 37, so the value actually reached is what is compared after the
        // import.
        const int across = grid->horizontalScrollBar()->value();
        click(dialog, "btnImport");
        // Lets queued events run, so the rows and layout brought by the import and its message are
        // in place before checking.
        QApplication::processEvents();
        QCOMPARE(dialogs.shown.back().kind, std::string("information"));
        QCOMPARE(rowCount(grid), 60);
        QVERIFY(grid->verticalScrollBar()->isVisible());
        QCOMPARE(widths(grid), opened);
        QCOMPARE(grid->horizontalScrollBar()->value(), across);

        // Answers yes to the confirmation that clearing asks for.
        dialogs.answers.push_back(true);
        click(dialog, "btnClear");
        QApplication::processEvents();
        QCOMPARE(rowCount(grid), 0);
        QCOMPARE(widths(grid), opened);
    }

    // A corrected time moves the row, up and down; the row stays current and
    // the model keeps its contract with the view throughout.
    void aCorrectionMovesTheRowAndKeepsItCurrent() {
        // Built by hand rather than with OpenDialog, so the draws exist before the dialog opens
        // and the model tester is attached before the first show.
        cf::test::TempDir home;
        cf::base::ProgramFolder folder(home.path());
        cf::data::Tdm3D db(folder, 1);
        for (const char* issue : {"250120001", "250120002", "250120003"})
            QVERIFY(db.InsertDraw(1, issue, "2025-01-20 09:08:00", "123"));
        cf::test::FakeDialogs dialogs;
        FixedClock clock;
        cf::ui::TfrmLotteryData dialog(db, dialogs, clock, home.path());
        auto* grid = child<QTableView>(dialog, "grdIssue");
        // Checks every signal the model sends against the item-model contract and reports breaches
        // as test failures.
        QAbstractItemModelTester tester(grid->model(), QAbstractItemModelTester::FailureReportingMode::QtTest);
        dialog.show();
        const auto order = [&] {
            QStringList issues;
            for (int r = 0; r < rowCount(grid); ++r) issues << cell(grid, r, "期号");
            return issues.join(' ');
        };
        QCOMPARE(order(), QStringLiteral("250120003 250120002 250120001"));

        // Row 2 holds 001. Moving it to 10:00 puts it at the top and keeps it current at row 0.
        grid->setCurrentIndex(grid->model()->index(2, 0));
        child<QTimeEdit>(dialog, "edtTime")->setTime(QTime(10, 0));
        click(dialog, "btnSave");
        QCOMPARE(order(), QStringLiteral("250120001 250120003 250120002"));
        QCOMPARE(grid->currentIndex().row(), 0);

        // Persistent indexes on the row about to move (001, at row 0) and on 002 at row 2. Moving
        // 001 down to 08:00 must carry the first to row 2 and shift the second up to row 1.
        const QPersistentModelIndex moved = grid->model()->index(0, 0), below = grid->model()->index(2, 0);
        child<QTimeEdit>(dialog, "edtTime")->setTime(QTime(8, 0));
        click(dialog, "btnSave");
        QCOMPARE(order(), QStringLiteral("250120003 250120002 250120001"));
        QCOMPARE(moved.row(), 2);  // what the view held follows the rows
        QCOMPARE(below.row(), 1);
        QCOMPARE(grid->currentIndex().row(), 2);
        // The corrected time is shown with seconds.
        QCOMPARE(cell(grid, 2, "开奖时间"), QStringLiteral("2025-01-20 08:00:00"));
        // Neither correction raised a message.
        QVERIFY(dialogs.shown.empty());
    }
};

QTEST_MAIN(DrawMaintenanceDialogTest)
#include "draw_maintenance_dialog_test.moc"
