// The draw maintenance dialog driven as a user would: add, correct and
// delete a draw of the current game.

#include <QAbstractItemModelTester>
#include <QDateEdit>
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

void type(QWidget& dialog, const char* box, const QString& text) { child<QLineEdit>(dialog, box)->setText(text); }
using cf::test::click;

class FixedClock : public cf::app::Clock {
public:
    cf::base::DateTime now() const override { return {2009, 1, 20, 9, 5, 0}; }
};

int rowCount(QTableView* grid) { return grid->model()->rowCount(); }
QString cell(QTableView* grid, int row, const char* column) {
    const auto* model = grid->model();
    for (int c = 0; c < model->columnCount(); ++c)
        if (model->headerData(c, Qt::Horizontal).toString() == column) return model->index(row, c).data().toString();
    return "no column " + QString(column);
}

}  // namespace

class DrawMaintenanceDialogTest : public QObject {
    Q_OBJECT
private slots:
    void addCorrectAndDeleteADraw() {
        cf::test::TempDir home;
        cf::base::ProgramFolder folder(home.path());
        cf::data::Tdm3D db(folder, 1);
        cf::test::FakeDialogs dialogs;
        FixedClock clock;
        cf::ui::TfrmLotteryData dialog(db, dialogs, clock, home.path());
        dialog.show();
        QCOMPARE(dialog.windowTitle(), QStringLiteral("彩票数据维护"));
        QCOMPARE(child<QDateEdit>(dialog, "dtpEnd")->date(), QDate(2009, 1, 20));
        auto* grid = child<QTableView>(dialog, "grdIssue");
        QCOMPARE(rowCount(grid), 0);

        type(dialog, "edtIssue", "250120001");
        type(dialog, "edtResult", "123");
        type(dialog, "edtSale", "1.5");
        click(dialog, "btnAdd");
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
        QCOMPARE(cell(grid, 0, "Result"), QStringLiteral("456"));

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
        QCOMPARE(db.ResultOf("250120001"), std::string());
        QCOMPARE(db.ResultOf("250120002"), std::string("789"));
        QCOMPARE(grid->currentIndex().row(), 0);
        QCOMPARE(child<QLineEdit>(dialog, "edtIssue")->text(), QStringLiteral("250120002"));
        click(dialog, "btnClose");
        QVERIFY(!dialog.isVisible());
    }

    // A corrected time moves the row, up and down; the row stays current and
    // the model keeps its contract with the view throughout.
    void aCorrectionMovesTheRowAndKeepsItCurrent() {
        cf::test::TempDir home;
        cf::base::ProgramFolder folder(home.path());
        cf::data::Tdm3D db(folder, 1);
        for (const char* issue : {"250120001", "250120002", "250120003"})
            QVERIFY(db.InsertDraw(1, issue, "2025-01-20 09:08:00", "123"));
        cf::test::FakeDialogs dialogs;
        FixedClock clock;
        cf::ui::TfrmLotteryData dialog(db, dialogs, clock, home.path());
        auto* grid = child<QTableView>(dialog, "grdIssue");
        QAbstractItemModelTester tester(grid->model(), QAbstractItemModelTester::FailureReportingMode::QtTest);
        dialog.show();
        const auto order = [&] {
            QStringList issues;
            for (int r = 0; r < rowCount(grid); ++r) issues << cell(grid, r, "Issue");
            return issues.join(' ');
        };
        QCOMPARE(order(), QStringLiteral("250120003 250120002 250120001"));

        grid->setCurrentIndex(grid->model()->index(2, 0));
        child<QTimeEdit>(dialog, "edtTime")->setTime(QTime(10, 0));
        click(dialog, "btnSave");
        QCOMPARE(order(), QStringLiteral("250120001 250120003 250120002"));
        QCOMPARE(grid->currentIndex().row(), 0);

        const QPersistentModelIndex moved = grid->model()->index(0, 0), below = grid->model()->index(2, 0);
        child<QTimeEdit>(dialog, "edtTime")->setTime(QTime(8, 0));
        click(dialog, "btnSave");
        QCOMPARE(order(), QStringLiteral("250120003 250120002 250120001"));
        QCOMPARE(moved.row(), 2);  // what the view held follows the rows
        QCOMPARE(below.row(), 1);
        QCOMPARE(grid->currentIndex().row(), 2);
        QCOMPARE(cell(grid, 2, "StartTime"), QStringLiteral("2025-01-20 08:00:00"));
        QVERIFY(dialogs.shown.empty());
    }
};

QTEST_MAIN(DrawMaintenanceDialogTest)
#include "draw_maintenance_dialog_test.moc"
