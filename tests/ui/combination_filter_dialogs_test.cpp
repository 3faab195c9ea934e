// The dialogs of 二码过滤, 差值组合, 合值组合, 加胆过滤 and 匹配过滤: their
// defaults, their lines going in and out of the controls, their messages,
// "全部=>>", and lines built in them judging codes in a filter.

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QRadioButton>
#include <QtTest>

#include <array>
#include <string>
#include <utility>

#include "support/filter_dialog_fixture.h"
#include "ui/qt_text.h"

using cf::test::child;
using cf::test::click;
using cf::ui::qs;
using Fixture = cf::test::FilterDialogFixture;

namespace {

// Only a reference result ("全部=>>" compares with it): no issue, no history.
cf::number::IndicatorContext withReference(std::string result = "531") {
    // Only referenceResult is set. The default "531" is the code that "全部=>>" derives its lines
    // from.
    cf::number::IndicatorContext indicators;
    indicators.referenceResult = std::move(result);
    return indicators;
}

}  // namespace

class CombinationFilterDialogsTest : public QObject {
    Q_OBJECT
private slots:
    // One row per dialog name. The columns say whether "rdbRemove" starts chosen, whether the
    // tolerance assistant button is visible, the note text, and the caption of the remove button.
    void defaults_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("removeChosen");
        QTest::addColumn<bool>("toleranceAssistant");
        QTest::addColumn<QString>("note");
        QTest::addColumn<QString>("removeCaption");
        QTest::newRow("二码过滤") << "二码过滤" << false << false << "注：符合以上条件的投注将被滤除"
                              << "滤除　符合以上条件的投注";
        QTest::newRow("差值组合") << "差值组合" << true << true << "注：符合以上条件的投注将被滤除"
                              << "滤除　符合条件的投注";
        QTest::newRow("合值组合") << "合值组合" << true << true << "注：符合以上条件的投注将被滤除"
                              << "滤除　符合条件的投注";
        QTest::newRow("加胆过滤") << "加胆过滤" << false << false << "" << "滤除　符合条件的投注";
        QTest::newRow("匹配过滤") << "匹配过滤" << false << false << "注：不符合以上条件的投注将被滤除"
                              << "滤除　符合条件的投注";
    }
    void defaults() {
        QFETCH(QString, name);
        QFETCH(bool, removeChosen);
        QFETCH(bool, toleranceAssistant);
        QFETCH(QString, note);
        QFETCH(QString, removeCaption);
        // The Fixture opens the dialog registered under this UTF-8 name.
        Fixture f(name.toUtf8().constData(), withReference());
        QCOMPARE(f.get<QRadioButton>("rdbRemove")->isChecked(), removeChosen);
        QCOMPARE(f.get<QRadioButton>("rdbRemove")->text(), removeCaption);
        QVERIFY(f.get<QPushButton>("btnMissStat")->isVisible());
        QCOMPARE(f.get<QPushButton>("btnErrAssistant")->isVisible(), toleranceAssistant);
        auto* label = f.get<QLabel>("lblNote");
        // A hidden note label compares as empty, which is why the row for 加胆过滤 expects "".
        QCOMPARE(label->isVisible() ? label->text() : QString(), note);
    }

    // Each saved text comes back unchanged, and selecting any of its lines
    // shows it so exactly that "替换 >= " rebuilds the same line.
    void linesGoInAndOutOfTheControls_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("settings");
        QTest::newRow("二码过滤") << "二码过滤" << "E|0-1\r\nK|0:12,34\r\nD|3:01,89\r\nK|2:19\r\n";
        QTest::newRow("差值组合") << "差值组合" << "D|LR/YYn:SUB=-1,1\r\nK|RL/YYY:SUB=-7,0,5\r\nD|LR/nYY:SUB=2\r\n";
        QTest::newRow("合值组合") << "合值组合" << "D|YYY:SumEnd=0,5\r\nK|YnY:SumEnd=4\r\n";
        QTest::newRow("加胆过滤") << "加胆过滤" << "K|A:37\r\nD|P:*5*\r\nK|P:1*9\r\nD|A:0\r\n";
        QTest::newRow("匹配过滤") << "匹配过滤" << "K|M:2,3|12345\r\nD|M:3|123,456,789\r\nK|M:0|0,,9\r\nK|M:1|1\r\n";
    }
    void linesGoInAndOutOfTheControls() {
        QFETCH(QString, name);
        QFETCH(QString, settings);
        Fixture f(name.toUtf8().constData(), withReference());
        f.dialog->SetSettingsText(cf::ui::utf8(settings));
        QCOMPARE(qs(f.dialog->GetSettingsText()), settings);
        const QStringList saved = f.lines();
        // Pressing "btnReplace" with row i selected rewrites that row from the controls. An
        // unchanged list therefore shows that selecting the row filled the controls exactly.
        for (int i = 0; i < saved.size(); ++i) {
            f.list()->setCurrentRow(i);
            f.press("btnReplace");
            QCOMPARE(f.lines(), saved);
        }
        QVERIFY(f.messages().isEmpty());
    }

    void selectingALineSetsTheControls() {
        {
            // The type follows the line's digit. "D|3:01,89" shows 组选二码 with 45 pairs and the
            // remove choice, while "K|0:12" shows 百、十位二码 with 100 pairs.
            Fixture f("二码过滤", withReference());
            f.dialog->SetSettingsText("K|0:12\r\nD|3:01,89\r\n");
            f.list()->setCurrentRow(1);
            QCOMPARE(f.get<QComboBox>("cbxTwoCodeType")->currentText(), QStringLiteral("组选二码"));
            QCOMPARE(f.get<QListWidget>("chkValue")->count(), 45);
            QVERIFY(f.get<QRadioButton>("rdbRemove")->isChecked());
            f.list()->setCurrentRow(0);
            QCOMPARE(f.get<QComboBox>("cbxTwoCodeType")->currentText(), QStringLiteral("百、十位二码"));
            QCOMPARE(f.get<QListWidget>("chkValue")->count(), 100);
        }
        {
            // "RL/YnY" selects right-to-left and ticks hundreds and ones but not tens. "K" selects
            // keep.
            Fixture f("差值组合", withReference());
            f.dialog->SetSettingsText("K|RL/YnY:SUB=-7\r\n");
            f.list()->setCurrentRow(0);
            QVERIFY(f.get<QRadioButton>("rdbRightLeft")->isChecked());
            QVERIFY(f.get<QCheckBox>("chkHun")->isChecked());
            QVERIFY(!f.get<QCheckBox>("chkTen")->isChecked());
            QVERIFY(f.get<QCheckBox>("chkOne")->isChecked());
            QVERIFY(f.get<QRadioButton>("rdbKeep")->isChecked());
        }
        {
            // A "P" line selects position mode, with the tens combo at "5" and the dan edit
            // disabled. An "A" line fills the edit and disables the combos.
            Fixture f("加胆过滤", withReference());
            f.dialog->SetSettingsText("D|P:*5*\r\nK|A:37\r\n");
            f.list()->setCurrentRow(0);
            QVERIFY(f.get<QRadioButton>("rdbPosition")->isChecked());
            QCOMPARE(f.get<QComboBox>("cbxTen")->currentText(), QStringLiteral("5"));
            QVERIFY(!f.get<QLineEdit>("edtDan")->isEnabled());
            f.list()->setCurrentRow(1);
            QCOMPARE(f.get<QLineEdit>("edtDan")->text(), QStringLiteral("37"));
            QVERIFY(!f.get<QComboBox>("cbxTen")->isEnabled());
        }
        {
            // In "M:3|123,456,789" the groups go one per position frame, so the tens frame shows
            // "456". "M:2|12345" switches to any position, puts the digits in fraAll and empties
            // the position frames.
            Fixture f("匹配过滤", withReference());
            f.dialog->SetSettingsText("D|M:3|123,456,789\r\nK|M:2|12345\r\n");
            f.list()->setCurrentRow(0);
            QCOMPARE(f.inside<QLineEdit>("fraTen", "edt_SelectNum")->text(), QStringLiteral("456"));
            QVERIFY(!f.get<QWidget>("fraAll")->isEnabled());
            f.list()->setCurrentRow(1);
            QVERIFY(f.get<QRadioButton>("rdbAnyPos")->isChecked());
            QCOMPARE(f.inside<QLineEdit>("fraAll", "edt_SelectNum")->text(), QStringLiteral("12345"));
            QVERIFY2(f.inside<QLineEdit>("fraTen", "edt_SelectNum")->text().isEmpty(), "switching empties the frames");
        }
    }

    // Lines built through the controls, judged by their filters.
    void builtLinesJudgeCodes() {
        {
            // Pair 12 in 组选二码 removes codes that hold both a 1 and a 2 in any order: 213, 821 and
            // 112 go, while 111, 345 and 113 stay.
            Fixture f("二码过滤", withReference());
            f.choose("cbxTwoCodeType", QStringLiteral("组选二码"));
            f.tick("12");
            f.get<QRadioButton>("rdbRemove")->setChecked(true);
            f.press("btnAdd");
            QCOMPARE(f.lines(), QStringList{"D|3:12"});
            for (const char* code : {"213", "821", "112"}) QVERIFY2(f.removes(code), code);
            for (const char* code : {"111", "345", "113"}) QVERIFY2(!f.removes(code), code);
        }
        {
            // The right-to-left line -7 removes 531 and keeps 135.
            Fixture f("差值组合", withReference());
            for (const char* position : {"chkHun", "chkTen", "chkOne"}) f.get<QCheckBox>(position)->setChecked(true);
            f.get<QRadioButton>("rdbRightLeft")->setChecked(true);
            f.tick("-7");
            f.press("btnAdd");
            QCOMPARE(f.lines(), QStringList{"D|RL/YYY:SUB=-7"});
            QVERIFY(f.removes("531"));
            QVERIFY(!f.removes("135"));
        }
        {
            // Traced: the hundreds and ones of 539 are 5 and 9, summing to 14, which ends in 4, so
            // 539 is removed. For 540 they are 5 and 0, summing to 5, so it is kept.
            Fixture f("合值组合", withReference());
            f.get<QCheckBox>("chkHun")->setChecked(true);
            f.get<QCheckBox>("chkOne")->setChecked(true);
            f.tick("4");
            f.press("btnAdd");
            QCOMPARE(f.lines(), QStringList{"D|YnY:SumEnd=4"});
            QVERIFY(f.removes("539"));
            QVERIFY(!f.removes("540"));
        }
        {
            // "K|A:0" keeps only codes containing a 0. There are 1000 − 9³ = 271 such codes, so
            // 729 are removed.
            Fixture f("加胆过滤", withReference());
            f.get<QLineEdit>("edtDan")->setText("0");
            f.press("btnAdd");
            QCOMPARE(f.lines(), QStringList{"K|A:0"});
            QCOMPARE(f.removedCount(), 1000 - 271);
        }
        {
            // Picking 1, 4 and 7 by position with a match count of 3 keeps only 147, so 999 of the
            // 1000 codes are removed.
            Fixture f("匹配过滤", withReference());
            f.get<QRadioButton>("rdbPosition")->setChecked(true);
            const std::array<std::pair<const char*, const char*>, 3> groups = {
                {{"fraHun", "Num1"}, {"fraTen", "Num4"}, {"fraOne", "Num7"}}};
            for (auto [frame, digit] : groups) QTest::mouseClick(f.inside<QPushButton>(frame, digit), Qt::LeftButton);
            f.tick("3");
            f.press("btnAdd");
            QCOMPARE(f.lines(), QStringList{"K|M:3|1,4,7"});
            QCOMPARE(f.removedCount(), 999);
        }
    }

    // The listed positions are ticked before "btnAdd" is pressed. Fewer than two positions gives
    // the "2个以上" message, while two positions with no value ticked gives the message for the
    // missing value.
    void messagesStopTheLine_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QStringList>("positions");
        QTest::addColumn<QString>("message");
        QTest::newRow("差值组合 one position") << "差值组合" << QStringList{"chkTen"} << "对不起，请选择2个以上号码！";
        QTest::newRow("差值组合 no difference")
            << "差值组合" << QStringList{"chkHun", "chkOne"} << "对不起，请至少选择一个差值！";
        QTest::newRow("合值组合 no position") << "合值组合" << QStringList{} << "对不起，请选择2个以上号码！";
        QTest::newRow("合值组合 no sum") << "合值组合" << QStringList{"chkTen", "chkOne"} << "对不起，请至少选择一个合值！";
    }
    void messagesStopTheLine() {
        QFETCH(QString, name);
        QFETCH(QStringList, positions);
        QFETCH(QString, message);
        Fixture f(name.toUtf8().constData(), withReference());
        for (const QString& position : positions) f.get<QCheckBox>(position.toLatin1().constData())->setChecked(true);
        f.press("btnAdd");
        QCOMPARE(f.messages(), QStringList{message});
        // The message is of the information kind, and no line is added.
        QCOMPARE(f.dialogs.shown.front().kind, std::string("information"));
        QVERIFY(f.lines().isEmpty());
    }

    void allAddsTheReferenceLinesOnce() {
        {
            // Traced from 531: 5−3−1 = 1 gives LR/YYY, which is already listed and not added
            // again, and 1−3−5 = −7 gives RL. The pairs give 5−3 = 2, 5−1 = 4 and 3−1 = 2, with
            // the right-to-left lines negated. A second press adds nothing, so 8 lines remain.
            Fixture f("差值组合", withReference("531"));
            f.dialog->SetSettingsText("D|LR/YYY:Sub=1\r\n");
            f.press("btnAll");
            QCOMPARE(f.lines(), QStringList({"D|LR/YYY:Sub=1", "D|RL/YYY:Sub=-7", "D|LR/YYn:Sub=2", "D|RL/YYn:Sub=-2",
                                             "D|LR/YnY:Sub=4", "D|RL/YnY:Sub=-4", "D|LR/nYY:Sub=2",
                                             "D|RL/nYY:Sub=-2"}));
            f.press("btnAll");
            QCOMPARE(f.lines().size(), 8);
        }
        {
            Fixture f("合值组合", withReference("531"));
            f.press("btnAll");
            // The sums are taken from 531: 5+3+1 = 9, 5+3 = 8, 5+1 = 6 and 3+1 = 4.
            QCOMPARE(f.lines(), QStringList({"D|YYY:Sum=9", "D|YYn:Sum=8", "D|YnY:Sum=6", "D|nYY:Sum=4"}));
            f.list()->setCurrentRow(2);
            QVERIFY2(f.get<QCheckBox>("chkOne")->isChecked() && !f.get<QCheckBox>("chkTen")->isChecked(),
                     "a line of \"全部=>>\" shows like any other");
        }
        {
            Fixture f("差值组合", withReference(""));
            f.press("btnAll");
            QVERIFY2(f.lines().isEmpty(), "no reference result, nothing to compare with");
        }
    }

    // By default the list holds the 100 ordered pairs 00 to 99. 组选二码 refills it with the 45 pairs
    // from 01 to 89.
    void twoCodeTypeRefillsThePairs() {
        Fixture f("二码过滤", withReference());
        auto* values = f.get<QListWidget>("chkValue");
        QCOMPARE(values->count(), 100);
        QCOMPARE(values->item(0)->text(), QStringLiteral("00"));
        f.choose("cbxTwoCodeType", QStringLiteral("组选二码"));
        QCOMPARE(values->count(), 45);
        QCOMPARE(values->item(0)->text(), QStringLiteral("01"));
        QCOMPARE(values->item(44)->text(), QStringLiteral("89"));
        auto* picker = f.get<QComboBox>("cbxMin");
        picker->setCurrentIndex(picker->findText("9"));
        // setCurrentIndex does not emit activated, so it is emitted by hand. Picking 9 then ticks
        // every pair containing a 9.
        emit picker->activated(picker->currentIndex());
        f.press("btnAdd");
        QCOMPARE(f.lines(), QStringList{"K|3:09,19,29,39,49,59,69,79,89"});
    }

    // In any-digit mode the position combos show "*" and are disabled. Position mode enables them
    // and disables "btnSelDan". Choosing 9 for the ones gives "K|P:**9".
    void addDanModesAndPicker() {
        Fixture f("加胆过滤", withReference());
        QVERIFY(f.get<QRadioButton>("rdbAny")->isChecked());
        QCOMPARE(f.get<QComboBox>("cbxHun")->currentText(), QStringLiteral("*"));
        QVERIFY(!f.get<QComboBox>("cbxHun")->isEnabled());
        f.get<QRadioButton>("rdbPosition")->setChecked(true);
        QVERIFY(f.get<QComboBox>("cbxHun")->isEnabled());
        QVERIFY(!f.get<QPushButton>("btnSelDan")->isEnabled());
        f.choose("cbxOne", "9");
        f.press("btnAdd");
        QCOMPARE(f.lines(), QStringList{"K|P:**9"});

        f.get<QRadioButton>("rdbAny")->setChecked(true);
        f.get<QLineEdit>("edtDan")->setText("37");
        // The zero-delay timer runs inside the picker's modal event loop, because "btnSelDan"
        // returns only after the picker closes. It must therefore be scheduled before the press.
        // Cancel leaves "37". OK, with 3 unticked and 0 ticked, gives "07".
        const auto answer = [](bool ok) {
            QTimer::singleShot(0, [ok] {
                auto* picker = qobject_cast<QDialog*>(QApplication::activeModalWidget());
                QVERIFY(picker);
                QCOMPARE(picker->windowTitle(), QStringLiteral("选择号码"));
                QVERIFY2(child<QCheckBox>(*picker, "chkDigit7")->isChecked(), "preset from the edit");
                QVERIFY(!child<QCheckBox>(*picker, "chkDigit0")->isChecked());
                child<QCheckBox>(*picker, "chkDigit3")->setChecked(false);
                child<QCheckBox>(*picker, "chkDigit0")->setChecked(true);
                click(*picker, ok ? "btnOk" : "btnCancel");
            });
        };
        answer(false);
        f.press("btnSelDan");
        QCOMPARE(f.get<QLineEdit>("edtDan")->text(), QStringLiteral("37"));
        answer(true);
        f.press("btnSelDan");
        QCOMPARE(f.get<QLineEdit>("edtDan")->text(), QStringLiteral("07"));
    }

    void shotNumModesEmptyAndFillTheFrames() {
        Fixture f("匹配过滤", withReference());
        auto text = [&f](const char* frame) { return f.inside<QLineEdit>(frame, "edt_SelectNum")->text(); };
        // In any-position mode only fraAll is enabled. Every mode switch empties all frames,
        // whatever was typed or picked.
        QVERIFY(f.get<QWidget>("fraAll")->isEnabled());
        QVERIFY(!f.get<QWidget>("fraHun")->isEnabled());
        f.press("btnAnyAll");
        QCOMPARE(text("fraAll"), QStringLiteral("0123456789"));
        f.press("btnAnyClear");
        QVERIFY(text("fraAll").isEmpty());
        QTest::mouseClick(f.inside<QPushButton>("fraAll", "Num5"), Qt::LeftButton);
        f.get<QRadioButton>("rdbPosition")->setChecked(true);
        QVERIFY2(text("fraAll").isEmpty(), "switching empties every frame");
        QVERIFY(!f.get<QWidget>("fraAll")->isEnabled());
        f.press("btnPosAll");
        for (const char* frame : {"fraHun", "fraTen", "fraOne"}) QCOMPARE(text(frame), QStringLiteral("0123456789"));
        f.get<QRadioButton>("rdbAnyPos")->setChecked(true);
        for (const char* frame : {"fraHun", "fraTen", "fraOne"}) QVERIFY(text(frame).isEmpty());
    }

    void registryOpensEachDialogUnderItsName() {
        Fixture f("匹配过滤", withReference());
        std::string settings = "K|M:1|1\r\n";
        // EditSettings opens the dialog modally, so the timer must be queued before the call. It
        // clicks OK, which makes the call return true with the text unchanged.
        QTimer::singleShot(0, [] {
            auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
            QVERIFY(dialog);
            QCOMPARE(dialog->windowTitle(), QStringLiteral("匹配过滤"));
            click(*dialog, "btnOk");
        });
        QVERIFY(cf::ui::EditSettings("匹配过滤", settings, f.context, nullptr));
        QCOMPARE(qs(settings), QStringLiteral("K|M:1|1\r\n"));
        QVERIFY2(f.filter(settings)->Check("111") == 0, "111 has one distinct digit 1");
    }
};

QTEST_MAIN(CombinationFilterDialogsTest)
#include "combination_filter_dialogs_test.moc"
