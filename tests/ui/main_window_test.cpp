// The main window driven as a user would: select digits, bet, tick a common
// row, filter, undo, save and reload a plan, close and restart.

#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QRadioButton>
#include <QPushButton>
#include <QtTest>

#include "app/main_session.h"
#include "base/text_file.h"
#include "support/fake_dialogs.h"
#include "support/temp_dir.h"
#include "ui/bet_list_view.h"
#include "ui/chip_code_frame.h"
#include "ui/common_filter_widget.h"
#include "ui/main_window.h"
#include "ui/sel_num_frame.h"

namespace {

// A fixed instant keeps the issue combo (090120-001) and the clock label the same on every run.
class FixedClock : public cf::app::Clock {
public:
    cf::base::DateTime now() const override { return {2009, 1, 20, 9, 5, 0}; }
};

// Members are built in declaration order, and the session holds references to the six members
// declared before it. The window is declared last, so it is destroyed first, before the session it
// uses.
struct Program {
    explicit Program(const std::filesystem::path& home)
        : folder(home), config(folder.path("sschmx.ini")),
          session({folder, config, dialogs, progress, history, clock}) {
        session.start();
        window = std::make_unique<cf::ui::MainWindow>("test", session, dialogs);
        window->show();
    }
    cf::base::ProgramFolder folder;
    cf::base::TExtIniFile config;
    cf::test::FakeDialogs dialogs;
    cf::test::FakeProgress progress;
    cf::app::NoDrawHistory history;
    FixedClock clock;
    cf::app::MainSession session;
    std::unique_ptr<cf::ui::MainWindow> window;
};

// QVERIFY2 returns only from this helper, so a missing button records a failure and skips the
// click, but the calling slot keeps running.
void click(QWidget* parent, const QString& name) {
    auto* button = parent->findChild<QPushButton*>(name);
    QVERIFY2(button, qPrintable(name));
    QTest::mouseClick(button, Qt::LeftButton);
}

}  // namespace

class MainWindowTest : public QObject {
    Q_OBJECT
private slots:
    void showsTheThreeStepsAndTheSelectedIssue() {
        cf::test::TempDir home;
        Program p(home.path());
        QCOMPARE(p.window->betStep()->title(), QStringLiteral("① 设置投注方式并投注"));
        QCOMPARE(p.window->filterStep()->title(), QStringLiteral("② 设置过滤条件并过滤"));
        QCOMPARE(p.window->resultStep()->title(), QStringLiteral("③ 投注结果"));
        QCOMPARE(p.window->findChild<QComboBox*>("cbxIssue")->currentText(), QStringLiteral("090120-001"));
        // With no bets yet, both restore and prize lookup start disabled.
        QVERIFY(!p.window->command(QStringLiteral("过滤恢复"))->isEnabled());
        QVERIFY(!p.window->command(QStringLiteral("中奖查询"))->isEnabled());
        QCOMPARE(p.window->findChild<QLabel*>("lblClock")->text(), QStringLiteral("2009-01-20 09:05:00"));
    }

    void digitButtonsAndKeysFollowTheSelectionRules() {
        cf::test::TempDir home;
        Program p(home.path());
        auto* hundreds = p.window->selector()->position(0);
        // Clicking 3 and then 1 yields "13", so the selection is kept in digit order, not click
        // order; clicking 3 again removes it.
        click(hundreds, "Num3");
        click(hundreds, "Num1");
        QCOMPARE(hundreds->selection(), std::string("13"));
        click(hundreds, "Num3");
        QCOMPARE(hundreds->selection(), std::string("1"));
        auto* edit = hundreds->findChild<QLineEdit*>("edt_SelectNum");
        // Whatever the box held before, the result "15" shows that digits stay sorted, a repeated
        // digit is not added twice, and the letter is refused.
        QTest::keyClicks(edit, "51a5");
        QCOMPARE(edit->text(), QStringLiteral("15"));
        // Selected digits have their buttons styled with ff00ff.
        QVERIFY(hundreds->findChild<QPushButton*>("Num5")->styleSheet().contains("ff00ff"));
    }

    void betFilterUndoPlanAndRestart() {
        cf::test::TempDir home;
        {
            Program p(home.path());
            auto* status = p.window->findChild<QLabel*>("lblStatus");
            p.window->command(QStringLiteral("过滤"))->trigger();
            QCOMPARE(status->text(), QStringLiteral("就绪"));  // refused: there are no bets yet
            p.window->selector()->setSelections({"0123456789", "0123456789", "0123456789"});
            p.window->command(QStringLiteral("投注"))->trigger();
            QCOMPARE(p.window->betList()->rowCount(), 1000);
            // With all 1000 codes listed in ascending order, a row's index equals the code's
            // value, so row 122 shows 1 2 2 with spaces between the digits.
            QCOMPARE(p.window->betList()->item(122, 1)->text(), QStringLiteral("1 2 2"));

            auto* common = p.window->commonFilter();
            // Only the range 10–17 on common row 1 is set; the test requires no exact count, just
            // that some codes are kept and some removed.
            common->findChild<QCheckBox*>("chk1")->setChecked(true);
            common->findChild<QComboBox*>("cbbMin1")->setCurrentText("10");
            common->findChild<QComboBox*>("cbbMax1")->setCurrentText("17");
            p.window->command(QStringLiteral("过滤"))->trigger();
            QCOMPARE(status->text(), QStringLiteral("过滤完毕"));
            const int kept = p.window->betList()->rowCount();
            QVERIFY(kept > 0 && kept < 1000);
            QVERIFY(p.window->command(QStringLiteral("过滤恢复"))->isEnabled());
            p.window->command(QStringLiteral("过滤恢复"))->trigger();
            QCOMPARE(p.window->betList()->rowCount(), 1000);

            // The plan is saved while chk1 is ticked, so unticking it and then reloading the plan
            // must tick it again.
            const auto plan = home.path() / "plan.3dp";
            p.dialogs.files.push_back(cf::app::FileDialogAnswer{plan, 0});
            p.window->command(QStringLiteral("保存投注方案"))->trigger();
            QVERIFY(std::filesystem::exists(plan));
            common->findChild<QCheckBox*>("chk1")->setChecked(false);
            p.dialogs.files.push_back(cf::app::FileDialogAnswer{plan, 0});
            p.window->command(QStringLiteral("调出投注方案"))->trigger();
            QVERIFY(common->findChild<QCheckBox*>("chk1")->isChecked());

            // The true answer accepts the close prompt; close() returns true only when the window
            // really closes.
            p.dialogs.answers.push_back(true);
            QVERIFY(p.window->close());
        }
        Program again(home.path());
        QCOMPARE(again.window->selector()->selections()[1], std::string("0123456789"));
        QVERIFY(again.window->commonFilter()->findChild<QCheckBox*>("chk1")->isChecked());
        QCOMPARE(again.window->commonFilter()->findChild<QComboBox*>("cbbMax1")->currentText(), QStringLiteral("17"));
        // Selections and filter rows come back after the restart, but the bet list does not.
        QCOMPARE(again.window->betList()->rowCount(), 0);
    }

    // At the minimum size every count is whole, and a growing count moves nothing.
    void countsFitAndStayPutAtTheMinimumSize() {
        cf::test::TempDir home;
        Program p(home.path());
        auto* w = p.window.get();
        // Events are processed after the resize so the layout settles before the geometries are
        // taken as the baseline.
        w->resize(w->minimumSizeHint());
        QCoreApplication::processEvents();
        const QRect filterBefore = w->filterStep()->geometry();
        const QRect resultBefore = w->resultStep()->geometry();
        w->selector()->setSelections({"0123456789", "0123456789", "0123456789"});
        w->command(QStringLiteral("投注"))->trigger();
        QCoreApplication::processEvents();
        QCOMPARE(w->filterStep()->geometry(), filterBefore);
        QCOMPARE(w->resultStep()->geometry(), resultBefore);
        auto* count = w->findChild<QLabel*>("lblBetCount");
        QCOMPARE(count->text(), QStringLiteral("投注数：1000 注"));
        // The label must be at least as wide as its text, so "1000" is not clipped.
        QVERIFY(count->width() >= count->fontMetrics().horizontalAdvance(count->text()));
    }

    // An advanced row is set up in its kind's dialog, the run uses it, and
    // a saved plan brings the same lines back into the dialog.
    void advancedRowEditsThroughItsDialog() {
        cf::test::TempDir home;
        Program p(home.path());
        p.window->selector()->setSelections({"0123456789", "0123456789", "0123456789"});
        p.window->command(QStringLiteral("投注"))->trigger();
        p.window->findChild<QCheckBox*>("chkSupFlt15")->setChecked(true);
        // The timer is queued before the click; it fires inside the modal dialog's own event loop,
        // so activeModalWidget finds the open dialog.
        QTimer::singleShot(0, [] {
            auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
            QVERIFY(dialog);
            QCOMPARE(dialog->windowTitle(), QStringLiteral("常用指标"));
            auto* item = dialog->findChild<QComboBox*>("cbxSumType");
            item->setCurrentIndex(item->findText(QStringLiteral("和数值")));
            for (auto [name, value] : {std::pair{"cbxMin", "0"}, std::pair{"cbxMax", "2"}}) {
                auto* picker = dialog->findChild<QComboBox*>(name);
                picker->setCurrentIndex(picker->findText(value));
                // setCurrentIndex alone does not send activated, which Qt emits only on a user's
                // choice, so it is emitted by hand for the dialog to react to.
                emit picker->activated(picker->currentIndex());
            }
            dialog->findChild<QRadioButton*>("rdbRemove")->setChecked(true);
            click(dialog, "btnAdd");
            click(dialog, "btnOk");
        });
        click(p.window.get(), "btnSupFlt15");
        // The row text takes a "D|" prefix, with rdbRemove chosen, and each condition ends with
        // ";".
        QCOMPARE(p.window->findChild<QLineEdit*>("edtSupFlt15")->text(), QStringLiteral("D|和数值:0,1,2;"));
        p.window->command(QStringLiteral("过滤"))->trigger();
        // 1 + 3 + 6: one code has sum 0 (000), three have sum 1 and six have sum 2.
        QCOMPARE(p.window->betList()->rowCount(), 990);  // sums 0, 1 and 2 are ten codes

        const auto plan = home.path() / "plan.3dp";
        p.dialogs.files.push_back(cf::app::FileDialogAnswer{plan, 0});
        p.window->command(QStringLiteral("保存投注方案"))->trigger();
        p.window->findChild<QCheckBox*>("chkSupFlt15")->setChecked(false);
        p.dialogs.files.push_back(cf::app::FileDialogAnswer{plan, 0});
        p.window->command(QStringLiteral("调出投注方案"))->trigger();
        QString shown;
        QTimer::singleShot(0, [&shown] {
            auto* dialog = QApplication::activeModalWidget();
            auto* list = dialog->findChild<QListWidget*>("lstFilter");
            for (int i = 0; i < list->count(); ++i) shown += list->item(i)->text();
            click(dialog, "btnClose");
        });
        click(p.window.get(), "btnSupFlt15");
        // The dialog's list shows the condition without the trailing ";" that the edit box keeps.
        QCOMPARE(shown, QStringLiteral("D|和数值:0,1,2"));
        QCOMPARE(p.window->findChild<QLineEdit*>("edtSupFlt15")->text(), QStringLiteral("D|和数值:0,1,2;"));
    }

    void theSortToggleMovesTheDirectionMark() {
        cf::test::TempDir home;
        Program p(home.path());
        p.window->selector()->setSelections({"1", "2", "345"});
        p.window->command(QStringLiteral("投注"))->trigger();
        auto* ascending = p.window->command(QStringLiteral("升序排序(A)"));
        auto* descending = p.window->command(QStringLiteral("降序排序(D)"));
        QVERIFY(ascending->isChecked());
        // Each trigger flips the order and moves the check mark between the two sort actions; the
        // codes are 123, 124 and 125.
        p.window->command(QStringLiteral("投注结果排序"))->trigger();
        QCOMPARE(p.window->betList()->item(0, 1)->text(), QStringLiteral("1 2 5"));
        QVERIFY(descending->isChecked());
        QVERIFY(!ascending->isChecked());
        p.window->command(QStringLiteral("投注结果排序"))->trigger();
        QCOMPARE(p.window->betList()->item(0, 1)->text(), QStringLiteral("1 2 3"));
        QVERIFY(ascending->isChecked());
    }

    // Equal codes show equal texts; Ctrl+X takes the selected row itself.
    void ctrlXDeletesTheSelectedRowsNotTheirTexts() {
        cf::test::TempDir home;
        Program p(home.path());
        const auto file = home.path() / "bets.3dc";
        // The file holds 123 twice, at rows 0 and 2.
        QVERIFY(cf::base::writeTextFile(file, "123\r\n456\r\n123\r\n789\r\n"));
        p.dialogs.files.push_back(cf::app::FileDialogAnswer{file, 1});
        p.window->command(QStringLiteral("调出投注结果"))->trigger();
        auto* list = p.window->betList();
        QCOMPARE(list->rowCount(), 4);
        list->setFocus();
        // Row 2 is the second 123. The result keeps one 123 ahead of 456, so the deleted row is
        // the selected one, not every row with that text.
        list->selectRow(2);
        p.dialogs.answers.push_back(true);
        QTest::keyClick(list, Qt::Key_X, Qt::ControlModifier);
        QStringList shown;
        for (int r = 0; r < list->rowCount(); ++r) shown << list->item(r, 1)->text();
        QCOMPARE(shown, (QStringList{"1 2 3", "4 5 6", "7 8 9"}));
    }

    void theListHonoursOnlyItsThreeKeys() {
        cf::test::TempDir home;
        Program p(home.path());
        p.window->selector()->setSelections({"1", "2", "345"});
        p.window->command(QStringLiteral("投注"))->trigger();
        auto* list = p.window->betList();
        list->setFocus();
        QTest::keyClick(list, Qt::Key_A, Qt::ControlModifier);
        // Ctrl+A selects every row; copyText gives the codes from 1 2 5 downwards, each one ended
        // by CRLF.
        QCOMPARE(list->copyText(), QStringLiteral("1 2 5\r\n1 2 4\r\n1 2 3\r\n"));
        p.dialogs.answers.push_back(true);
        // After Ctrl+A, Ctrl+X, confirmed by the queued true answer, removes all three rows.
        QTest::keyClick(list, Qt::Key_X, Qt::ControlModifier);
        QCOMPARE(list->rowCount(), 0);
        QVERIFY2(p.window->isVisible(), "Ctrl+X in the list does not close the window");
    }
};

QTEST_MAIN(MainWindowTest)
#include "main_window_test.moc"
