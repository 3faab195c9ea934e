// The 27-bet check dialog: its controls, its settings text kept in the INI
// file between openings, and "开始校验选注" on the working files.

#include <QCheckBox>
#include <QLabel>
#include <QSpinBox>
#include <QTabWidget>
#include <QtTest>

#include <memory>

#include "core/bets/bet_file.h"
#include "support/fake_dialogs.h"
#include "support/qt_find.h"
#include "support/temp_dir.h"
#include "ui/check_select_chip_dialog.h"

using cf::test::child;

namespace {

// Members are initialized in declaration order. context needs indicators, dialogs and config, and
// files needs folder, so this order must be kept.
struct Fixture {
    cf::test::TempDir dir;
    cf::base::TExtIniFile config{dir / "sschmx.ini"};
    cf::test::FakeDialogs dialogs;
    cf::test::FakeProgress progress;
    cf::number::IndicatorContext indicators;
    cf::app::FilterDialogContext context{indicators, dialogs, config, dir.path()};
    cf::base::ProgramFolder folder{dir.path()};
    cf::bets::WorkingFiles files = cf::bets::WorkingFiles::in(folder);

    // bets is the list the dialog checks. When a test passes none, it starts empty.
    std::unique_ptr<cf::ui::TfrmCheckSelectChip> open(cf::bets::CodeList bets = {}) {
        auto dialog = std::make_unique<cf::ui::TfrmCheckSelectChip>(context, progress, files, std::move(bets));
        dialog->show();
        return dialog;
    }
    std::string stored() const { return config.readString("27注校验选注", "frmCheckSelectChip", "<none>"); }
};

template <typename T>
T* get(QWidget& dialog, const char* name) {
    return child<T>(dialog, name);
}

// Object names are built from k; for example, k = 2 addresses chkShot2, spnShot2Min and
// spnShot2Max.
void setCondition(QWidget& dialog, int k, bool ticked, int min, int max) {
    get<QCheckBox>(dialog, qPrintable(QStringLiteral("chkShot%1").arg(k)))->setChecked(ticked);
    get<QSpinBox>(dialog, qPrintable(QStringLiteral("spnShot%1Min").arg(k)))->setValue(min);
    get<QSpinBox>(dialog, qPrintable(QStringLiteral("spnShot%1Max").arg(k)))->setValue(max);
}

}  // namespace

class CheckSelectChipDialogTest : public QObject {
    Q_OBJECT
private slots:
    void showsItsControls() {
        Fixture f;
        auto dialog = f.open();
        QCOMPARE(dialog->windowTitle(), QStringLiteral("27注校验选注"));
        QCOMPARE(dialog->findChild<QTabWidget*>()->tabText(0), QStringLiteral("标准27注校验选注"));
        QVERIFY(get<QCheckBox>(*dialog, "chkShot2")->text().endsWith(QStringLiteral("两位号码的投注结果个数范围是：")));
        QVERIFY(get<QCheckBox>(*dialog, "chkShot1")->text().endsWith(QStringLiteral("一位号码的投注结果个数范围是：")));
        QCOMPARE(get<QSpinBox>(*dialog, "spnShot2Max")->maximum(), 27);
        QCOMPARE(get<QSpinBox>(*dialog, "spnShot1Min")->maximum(), 243);
        // With no stored settings, the one-digit minimum box starts disabled.
        QVERIFY(!get<QSpinBox>(*dialog, "spnShot1Min")->isEnabled());
        QCOMPARE(get<QLabel>(*dialog, "lblNote")->text(), QStringLiteral("注：不符合以上条件的投注结果将被滤除"));
        QCOMPARE(get<QPushButton>(*dialog, "btnCheck")->text(), QStringLiteral("开始校验选注"));
        QVERIFY(get<QCheckBox>(*dialog, "chkCanErr")->isVisible());
    }

    void keepsItsSettingsTextInTheIniFile() {
        Fixture f;
        // The INI keeps the parts joined by ";". GetSettingsText gives the same parts one per CRLF
        // line: "E|0-1;2:0-27;1:0-243" becomes "E|0-1\r\n2:0-27\r\n1:0-243\r\n".
        QVERIFY(f.config.writeString("27注校验选注", "frmCheckSelectChip", "E|0-1;2:0-27;1:0-243").ok());
        auto dialog = f.open();
        QVERIFY(get<QCheckBox>(*dialog, "chkCanErr")->isChecked());
        QCOMPARE(get<QSpinBox>(*dialog, "edtCanErr2")->value(), 1);
        QVERIFY(get<QCheckBox>(*dialog, "chkShot2")->isChecked());
        QCOMPARE(get<QSpinBox>(*dialog, "spnShot1Max")->value(), 243);
        QCOMPARE(dialog->GetSettingsText(), std::string("E|0-1\r\n2:0-27\r\n1:0-243\r\n"));

        // An unticked condition is left out of the stored text. Ticking 2 with 3-5 and unticking 1
        // stores "E|0-1;2:3-5".
        setCondition(*dialog, 2, true, 3, 5);
        setCondition(*dialog, 1, false, 0, 0);
        cf::test::click(*dialog, "btnClose");  // "关 闭" keeps them too
        QCOMPARE(f.stored(), std::string("E|0-1;2:3-5"));

        dialog = f.open();
        QVERIFY(!get<QCheckBox>(*dialog, "chkShot1")->isChecked());
        QCOMPARE(get<QSpinBox>(*dialog, "spnShot2Min")->value(), 3);
        // Unticking the tolerance drops the "E|" part. A plain close() stores the settings as
        // well.
        get<QCheckBox>(*dialog, "chkCanErr")->setChecked(false);
        dialog->close();
        QCOMPARE(f.stored(), std::string("2:3-5"));
    }

    void checksTheBetsAndRewritesTheWorkingFiles() {
        Fixture f;
        const cf::bets::CodeList bets{"123", "124", "456"};
        QVERIFY(cf::bets::WriteBetList(f.files.current, bets).ok());
        auto dialog = f.open(bets);
        // With condition 2 set to 0-0, the check removes 123 and 124 and keeps 456. The kept bets
        // replace the current file, and the removed ones are written to the removed file. The
        // dialog is accepted, the message gives the remaining count, and "2:0-0" is stored.
        setCondition(*dialog, 2, true, 0, 0);
        cf::test::click(*dialog, "btnCheck");

        QCOMPARE(dialog->result(), int(QDialog::Accepted));
        QVERIFY(dialog->Result().has_value());
        QCOMPARE(dialog->Result()->kept, (cf::bets::CodeList{"456"}));
        QCOMPARE(cf::bets::readCodeLines(f.files.current).value(), (cf::bets::CodeList{"456"}));
        QCOMPARE(cf::bets::readCodeLines(f.files.removed).value(), (cf::bets::CodeList{"123", "124"}));
        QCOMPARE(f.dialogs.shown.back().text, std::string("处理后总投注数为 1 注"));
        QCOMPARE(f.stored(), std::string("2:0-0"));
    }
};

QTEST_MAIN(CheckSelectChipDialogTest)
#include "check_select_chip_dialog_test.moc"
