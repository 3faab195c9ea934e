// TfrmRandSelect ("随机选注"): its settings in the configuration, the
// selection written to "~CurTZ.3d" and the refused amount.

#include <QLineEdit>
#include <QRadioButton>
#include <QSignalSpy>
#include <QtTest>

#include "core/bets/working_files.h"
#include "support/fake_dialogs.h"
#include "support/qt_find.h"
#include "support/temp_dir.h"
#include "ui/rand_select_dialog.h"

using cf::test::child;
using cf::test::click;
using cf::test::readBytes;
using cf::test::writeBytes;

namespace {

// Six bets, one three-digit code per CRLF line, as the current bet file holds them.
const std::string kSixBets = "101\r\n102\r\n103\r\n104\r\n105\r\n106\r\n";

struct Fixture {
    cf::test::TempDir dir;
    cf::base::ProgramFolder folder{dir.path()};
    cf::bets::WorkingFiles files = cf::bets::WorkingFiles::in(folder);
    cf::base::TExtIniFile config{dir / "sschmx.ini"};
    cf::test::FakeDialogs dialogs;
    int draws = 0;
    // The random function returns the low end and counts its calls in draws, so a test can tell
    // whether any random pick happened. It is declared last, so dir, folder, config and dialogs
    // already exist when the dialog is built.
    cf::ui::TfrmRandSelect dialog{dialogs, config, folder, [this](int lo, int) {
                                      ++draws;
                                      return lo;
                                  }};
};

}  // namespace

class RandSelectDialogTest : public QObject {
    Q_OBJECT

private slots:
    void readsItsDefaultsAndWritesTheSettingsWhenClosed() {
        Fixture f;
        QVERIFY(child<QRadioButton>(f.dialog, "rdbMoneyLimit")->isChecked());
        QVERIFY(child<QRadioButton>(f.dialog, "rdbAll")->isChecked());
        QCOMPARE(child<QLineEdit>(f.dialog, "edtMoney1")->text(), QStringLiteral("2000"));
        child<QRadioButton>(f.dialog, "rdbMoneyNoLimit")->click();
        QVERIFY(!child<QLineEdit>(f.dialog, "edtMoney1")->isEnabled());
        child<QRadioButton>(f.dialog, "rdbOuShu")->click();
        // Closing with reject still writes the settings. The file is then read again by a fresh
        // object, so the values must have reached it.
        f.dialog.reject();
        const cf::base::TExtIniFile saved(f.dir / "sschmx.ini");
        QCOMPARE(saved.readBool("frmRandSelect", "rdbMoneyLimit", true), false);
        QCOMPARE(saved.readBool("frmRandSelect", "rdbMoneyNoLimit", false), true);
        QCOMPARE(saved.readBool("frmRandSelect", "rdbAll", true), false);
        QCOMPARE(saved.readBool("frmRandSelect", "rdbOuShu", false), true);
        QCOMPARE(saved.readString("frmRandSelect", "edtMoney1", ""), std::string("2000"));

        // A second dialog on the same configuration starts from the saved choices, not the
        // defaults.
        cf::ui::TfrmRandSelect again(f.dialogs, f.config, f.folder, [](int lo, int) { return lo; });
        QVERIFY(child<QRadioButton>(again, "rdbOuShu")->isChecked());
        QVERIFY(child<QRadioButton>(again, "rdbMoneyNoLimit")->isChecked());
    }

    void selectsTheOddBetsAndTellsTheCaller() {
        Fixture f;
        writeBytes(f.files.current, kSixBets);
        child<QRadioButton>(f.dialog, "rdbJiShu")->click();
        child<QLineEdit>(f.dialog, "edtMoney1")->setText("6");
        QSignalSpy changed(&f.dialog, &cf::ui::TfrmRandSelect::betResultChanged);
        click(f.dialog, "btnStart");
        // Odd-only keeps 101, 103 and 105 of the six bets and rewrites the current bet file with
        // them.
        QCOMPARE(readBytes(f.files.current), std::string("101\r\n103\r\n105\r\n"));
        QCOMPARE(changed.count(), 1);
        QCOMPARE(f.dialogs.shown.size(), size_t{1});
        QCOMPARE(f.dialogs.shown[0].text, std::string("随机选注完成！\r\n经随机选注后注数为：3 注\r\n\r\n"
                                                      "随机选注后的投注结果将无法保证中奖，请谨慎使用！"));
        // No random pick was needed for this selection.
        QCOMPARE(f.draws, 0);
    }

    void refusesAnAmountThatIsNotAWholeNumber() {
        Fixture f;
        writeBytes(f.files.current, kSixBets);
        // 12.5 is not a whole amount. The dialog warns, selects the text for retyping, and leaves
        // the bet file and the signal untouched.
        child<QLineEdit>(f.dialog, "edtMoney1")->setText("12.5");
        QSignalSpy changed(&f.dialog, &cf::ui::TfrmRandSelect::betResultChanged);
        click(f.dialog, "btnStart");
        QCOMPARE(f.dialogs.shown, (std::vector<cf::test::FakeDialogs::Shown>{{"warning", "对不起，请正确设置投注金额！"}}));
        QCOMPARE(child<QLineEdit>(f.dialog, "edtMoney1")->selectedText(), QStringLiteral("12.5"));
        QCOMPARE(readBytes(f.files.current), kSixBets);
        QCOMPARE(changed.count(), 0);
    }
};

QTEST_MAIN(RandSelectDialogTest)
#include "rand_select_dialog_test.moc"
