// The dialogs of 历史开奖, 历史个数, 号码遗传, 遗漏总值, 邻期组合, 3D变换 and
// 号码生克: their defaults, their lines going in and out of the controls, their
// messages, "全部=>>", and lines built in them judging codes in a filter.

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QRadioButton>
#include <QSpinBox>
#include <QtTest>

#include <vector>

#include "support/filter_dialog_fixture.h"
#include "ui/qt_text.h"

using cf::ui::qs;
using Fixture = cf::test::FilterDialogFixture;

namespace {

// 153 is the reference result of the selected issue 004, not drawn yet; 455
// was drawn before it.
const std::vector<cf::number::Draw> kDraws = {
    {"240101001", "312", "", "2024-01-01 10:00:00"},
    {"240101002", "455", "", "2024-01-01 10:10:00"},
    {"240101003", "153", "", "2024-01-01 10:20:00"},
    {"240101004", "", "", "2024-01-01 10:30:00"},
};

// The designated initializers must follow the order in which the fields are declared; gameId
// defaults to 1.
cf::number::IndicatorContext atIssue004(int gameId = 1) {
    return {.selectedIssue = "240101004", .referenceResult = "153", .history = kDraws, .gameId = gameId};
}

}  // namespace

class HistoryFilterDialogsTest : public QObject {
    Q_OBJECT
private slots:
    // Columns per row: the kind, whether remove starts checked, the remove caption, whether the
    // miss and tolerance assistant buttons show, and whether 全部=>> exists.
    void defaultsFollowEachKind_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("removes");
        QTest::addColumn<QString>("removeCaption");
        QTest::addColumn<bool>("missStatistics");
        QTest::addColumn<bool>("toleranceAssistant");
        QTest::addColumn<bool>("allButton");
        // The captions differ only in spacing and wording, and each is compared exactly.
        const QString plain = QStringLiteral("滤除　符合条件的投注");
        QTest::newRow("历史开奖") << "历史开奖" << true << plain << false << false << false;
        QTest::newRow("历史个数") << "历史个数" << false << plain << false << false << false;
        QTest::newRow("号码遗传") << "号码遗传" << false << "滤除 符合条件注" << false << false << false;
        QTest::newRow("遗漏总值") << "遗漏总值" << true << "滤除  符合条件注" << false << true << true;
        QTest::newRow("邻期组合") << "邻期组合" << true << "滤除　符合以上条件的投注" << false << true << true;
        QTest::newRow("3D变换") << "3D变换" << true << plain << true << true << true;
        QTest::newRow("号码生克") << "号码生克" << true << plain << true << false << false;
    }
    void defaultsFollowEachKind() {
        QFETCH(QString, name);
        QFETCH(bool, removes);
        QFETCH(QString, removeCaption);
        QFETCH(bool, missStatistics);
        QFETCH(bool, toleranceAssistant);
        QFETCH(bool, allButton);
        Fixture f(name.toUtf8().constData(), atIssue004());
        QCOMPARE(f.get<QRadioButton>("rdbRemove")->isChecked(), removes);
        QCOMPARE(f.get<QRadioButton>("rdbRemove")->text(), removeCaption);
        QCOMPARE(f.get<QPushButton>("btnMissStat")->isVisible(), missStatistics);
        QCOMPARE(f.get<QPushButton>("btnErrAssistant")->isVisible(), toleranceAssistant);
        // findChild is used instead of get so that a dialog with no btnAll can be tested.
        QCOMPARE(f.dialog->findChild<QPushButton*>("btnAll") != nullptr, allButton);
        // These dialogs are opened without the assistant, so every assistant button is disabled;
        // optional buttons are checked only where they exist.
        QVERIFY2(!f.get<QPushButton>("btnMissStat")->isEnabled(), "opened without the assistant");
        for (const char* later : {"btnAssistant", "btnChart", "btnHisStat"})
            if (auto* button = f.dialog->findChild<QPushButton*>(later)) QVERIFY2(!button->isEnabled(), later);
        // The note label shows only for 邻期组合.
        QCOMPARE(f.get<QLabel>("lblNote")->isVisible(), name == "邻期组合");
    }

    // Shown, read back unchanged; each line selected shows in the controls,
    // which build it again.
    void linesGoInAndOutOfTheControls_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QStringList>("lines");
        // Each kind gets one remove line and one keep line in its own format.
        QTest::newRow("历史开奖") << "历史开奖" << QStringList{"D|R|组六特征:5", "K|S|差值两码:30"};
        QTest::newRow("历史个数") << "历史个数" << QStringList{"D|冷温热|3热号个数:3", "K|复隔中|2隔号个数:0,1"};
        QTest::newRow("号码遗传") << "号码遗传" << QStringList{"K|123|同位遗传号码:2,3", "D|905|同位质合遗传:0"};
        QTest::newRow("遗漏总值") << "遗漏总值" << QStringList{"D|YnY|数字遗漏总值:5,6,7", "K|nnY|同位遗漏总值:0,150"};
        QTest::newRow("邻期组合") << "邻期组合" << QStringList{"D|邻期位差|个位:-9,0,9", "K|邻期位和|十位:18"};
        QTest::newRow("3D变换") << "3D变换" << QStringList{"D|H|2D:00,11", "K|C|1D:0,9"};
        QTest::newRow("号码生克") << "号码生克" << QStringList{"K|A1:5SB3:0,5", "D|A3:0KB2:1,2,3"};
    }
    void linesGoInAndOutOfTheControls() {
        QFETCH(QString, name);
        QFETCH(QStringList, lines);
        Fixture f(name.toUtf8().constData(), atIssue004());
        // The text matches the form GetSettingsText writes: E|0-1 first, then CRLF after every
        // line.
        const QString text = "E|0-1\r\n" + lines.join("\r\n") + "\r\n";
        f.dialog->SetSettingsText(text.toStdString());
        QCOMPARE(qs(f.dialog->GetSettingsText()), text);
        for (int i = lines.size() - 1; i >= 0; --i) {
            f.list()->setCurrentRow(i);
            // Loading a row into the controls and building it again must give back the exact line.
            QCOMPARE(qs(f.form().BuildCondition()), lines[i]);
        }
        // A clean round trip raises no message.
        QVERIFY(f.messages().isEmpty());
    }

    void builtLinesJudgeCodesInTheRun() {
        {
            Fixture f("号码生克", atIssue004());
            f.choose("cbxCodeA", "5");
            f.choose("cbxBitB", "个位");
            f.tick("0");
            f.tick("5");
            f.get<QRadioButton>("rdbKeep")->setChecked(true);
            f.press("btnAdd");
            // Code 5, position 个位 and values 0 and 5 on keep give this line; judged in a filter,
            // only 512 of the three is removed.
            QCOMPARE(f.lines(), QStringList{"K|A1:5SB3:0,5"});
            QCOMPARE(f.removed({"510", "512", "612"}), QStringList{"512"});
        }
        {
            Fixture f("历史开奖", atIssue004());
            f.get<QSpinBox>("edtIssue")->setValue(1);
            f.press("btnAdd");
            // A window of one issue on the default remove gives this line, which removes 153, the
            // reference result of 004, but not 455, drawn before it, nor 351.
            QCOMPARE(f.lines(), QStringList{"D|R|所有开奖:1"});
            QCOMPARE(f.removed({"153", "455", "351"}), QStringList{"153"});
        }
        {
            Fixture f("历史个数", atIssue004());
            f.choose("cbxItem", "邻孤传");
            f.choose("cbxCodeType", "传号个数");
            f.tick("3");
            f.press("btnAdd");
            QCOMPARE(f.lines(), QStringList{"K|邻孤传|3传号个数:3"});
            // On keep with a count of 3, the codes outside the line, 136 and 000, are removed.
            QCOMPARE(f.removed({"135", "531", "136", "000"}), QStringList({"136", "000"}));
        }
    }

    void allButtonsAddTheReferenceLinesOnce_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("count");
        QTest::addColumn<QString>("sample");
        // Each row gives the size of the fixed reference set and one of its lines, preloaded
        // before pressing.
        QTest::newRow("遗漏总值") << "遗漏总值" << 14 << "D|nYn|同位遗漏总值:0";
        QTest::newRow("邻期组合") << "邻期组合" << 6 << "D|邻期位差|百位:-3";
        QTest::newRow("3D变换") << "3D变换" << 4 << "D|H|2D:68";
    }
    void allButtonsAddTheReferenceLinesOnce() {
        QFETCH(QString, name);
        QFETCH(int, count);
        QFETCH(QString, sample);
        Fixture f(name.toUtf8().constData(), atIssue004());
        f.dialog->SetSettingsText(sample.toStdString());
        f.press("btnAll");
        f.press("btnAll");
        // Pressing twice adds nothing twice, and the preloaded line is not duplicated.
        QCOMPARE(f.lines().size(), count);
        QCOMPARE(f.lines().count(sample), 1);
    }

    void messagesStopIncompleteConditions() {
        {
            Fixture f("号码遗传", atIssue004());
            // Issue 004 has no result, so the digit boxes start empty.
            QCOMPARE(f.get<QComboBox>("cbxHun")->currentText(), QString());  // the selected issue is not drawn
            f.press("btnAdd");
            f.choose("cbxIssue", "240101-003");
            f.get<QComboBox>("cbxTen")->setEditText(QString());
            f.press("btnAdd");
            // The first add fails on the undrawn issue and the second on the emptied tens digit,
            // each with the same message.
            QCOMPARE(f.messages(), QStringList(2, QStringLiteral("开奖号码不完整，请下载最新开奖号码！")));
            QVERIFY(f.lines().isEmpty());
        }
        {
            Fixture f("遗漏总值", atIssue004());
            // Pressed on the opening state, all three positions are unticked.
            f.press("btnAllPositions");
            for (const char* box : {"chkHun", "chkTen", "chkOne"}) QVERIFY(!f.get<QCheckBox>(box)->isChecked());
            f.press("btnAdd");
            QCOMPARE(f.messages(), QStringList{QStringLiteral("请至少选择一个号码位！")});
            QVERIFY(f.lines().isEmpty());
            f.get<QCheckBox>("chkTen")->setChecked(true);
            // With only the tens ticked, the same button ticks all three.
            f.press("btnAllPositions");
            for (const char* box : {"chkHun", "chkTen", "chkOne"}) QVERIFY(f.get<QCheckBox>(box)->isChecked());
        }
    }

    void inheritanceTakesTheChosenIssuesResult() {
        Fixture f("号码遗传", atIssue004());
        auto* issues = f.get<QComboBox>("cbxIssue");
        QStringList shown;
        for (int i = 0; i < issues->count(); ++i) shown << issues->itemText(i);
        // Issues are listed newest first in the form 240101-004.
        QCOMPARE(shown, QStringList({"240101-004", "240101-003", "240101-002", "240101-001"}));
        f.choose("cbxIssue", "240101-002");
        f.choose("cbxItem", "数字遗传号码");
        f.tick("1");
        f.press("btnAdd");
        // The result of the chosen issue 002, 455, is written into the line.
        QCOMPARE(f.lines(), QStringList{"K|455|数字遗传号码:1"});
    }

    void controlsFollowTheirChoices() {
        {
            Fixture f("历史个数", atIssue004());
            f.choose("cbxItem", "复隔中");
            auto* classes = f.get<QComboBox>("cbxCodeType");
            QCOMPARE(classes->currentText(), QStringLiteral("复号个数"));
            QCOMPARE(classes->count(), 3);
            // The classes and the digits listed for each come from the context's draws.
            QCOMPARE(f.get<QLabel>("lblDigitClasses")->text(), QStringLiteral("复号：135\n隔号：4\n中号：026789"));
        }
        {
            Fixture f("号码生克", atIssue004());
            f.choose("cbxBitA", "十位");
            auto* positionsB = f.get<QComboBox>("cbxBitB");
            QCOMPARE(positionsB->count(), 2);
            // Position B offers only the two positions that A did not take.
            QCOMPARE(positionsB->itemText(0) + positionsB->itemText(1), QStringLiteral("百位个位"));
        }
        {
            Fixture f("3D变换", atIssue004());
            QCOMPARE(f.values().size(), 10);
            f.get<QRadioButton>("rdb2D")->setChecked(true);
            // 2D lists every two-digit value from 00 to 99, which is 100 values.
            QCOMPARE(f.values().size(), 100);
            QCOMPARE(f.values().front(), QStringLiteral("00"));
        }
        {
            Fixture f("邻期组合", atIssue004());
            // The default type runs from 0 to 18, so front and back join as "0"+"18"; 邻期位差 runs
            // from -9 to 9, giving "-9"+"9".
            QCOMPARE(f.values().front() + f.values().back(), QStringLiteral("018"));
            f.choose("cbxType", "邻期位差");
            QCOMPARE(f.values().front() + f.values().back(), QStringLiteral("-99"));
        }
    }

    void recentDrawsHideTheTrialNumbers() {
        Fixture f("历史开奖", atIssue004());
        auto* window = f.get<QSpinBox>("edtIssue");
        // The window starts at 10 issues, and its maximum of 100000 stands for all of them.
        QCOMPARE(window->value(), 10);
        QCOMPARE(window->maximum(), 100000);
        QVERIFY(!f.get<QGroupBox>("grpCodeType")->isVisible());
        // In game 1 the code type group is hidden but enabled; in game 33 it is disabled.
        QVERIFY(f.get<QGroupBox>("grpCodeType")->isEnabled());
        f.dialog->SetSettingsText("K|R|所有开奖:所有");
        f.list()->setCurrentRow(0);
        // A line saying 所有 sets the window to its maximum.
        QCOMPARE(window->value(), 100000);
        QVERIFY(!Fixture("历史开奖", atIssue004(33)).get<QGroupBox>("grpCodeType")->isEnabled());
    }
};

QTEST_MAIN(HistoryFilterDialogsTest)
#include "history_filter_dialogs_test.moc"
