// The draw maintenance dialog driven as a user would: add, correct and
// delete a draw of the current game.

#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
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

}  // namespace

class DrawMaintenanceDialogTest : public QObject {
    Q_OBJECT
private slots:
    void addCorrectAndDeleteADraw() {
        cf::test::TempDir home;
        cf::base::ProgramFolder folder(home.path());
        cf::data::Tdm3D db(folder, 1);
        cf::test::FakeDialogs dialogs;
        cf::ui::TfrmLotteryData dialog(db, dialogs, home.path());
        dialog.show();
        QCOMPARE(dialog.windowTitle(), QStringLiteral("彩票数据维护"));
        auto* grid = child<QTableWidget>(dialog, "grdIssue");
        QCOMPARE(grid->rowCount(), 0);

        type(dialog, "edtIssue", "250120001");
        type(dialog, "edtResult", "123");
        type(dialog, "edtSale", "1.5");
        click(dialog, "btnAdd");
        QCOMPARE(dialogs.shown, (std::vector<Shown>{{"warning", std::string(cf::app::kSaleNotInteger)}}));
        QCOMPARE(grid->rowCount(), 0);

        type(dialog, "edtSale", "0");
        click(dialog, "btnAdd");
        click(dialog, "btnAdd");  // the issue exists now
        QCOMPARE(dialogs.shown.back(), (Shown{"warning", std::string(cf::app::kDrawAddFailed)}));
        QCOMPARE(grid->rowCount(), 1);
        QCOMPARE(db.ResultOf("250120001"), std::string("123"));

        type(dialog, "edtResult", "456");
        click(dialog, "btnSave");
        QCOMPARE(db.ResultOf("250120001"), std::string("456"));
        QVERIFY(!grid->findItems("456", Qt::MatchExactly).isEmpty());

        type(dialog, "edtIssue", "250120002");
        type(dialog, "edtResult", "789");
        click(dialog, "btnAdd");
        QCOMPARE(grid->rowCount(), 2);
        grid->setCurrentCell(1, 0);  // the older draw, shown in the boxes
        QCOMPARE(child<QLineEdit>(dialog, "edtIssue")->text(), QStringLiteral("250120001"));
        QCOMPARE(child<QLineEdit>(dialog, "edtResult")->text(), QStringLiteral("456"));
        click(dialog, "btnDelete");
        QCOMPARE(grid->rowCount(), 1);
        QCOMPARE(db.ResultOf("250120001"), std::string());
        QCOMPARE(db.ResultOf("250120002"), std::string("789"));
        click(dialog, "btnClose");
        QVERIFY(!dialog.isVisible());
    }
};

QTEST_MAIN(DrawMaintenanceDialogTest)
#include "draw_maintenance_dialog_test.moc"
