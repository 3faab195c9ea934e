// The dialogs of the pattern filters: 奇偶过滤, 大小过滤, 012路过滤, 相对大小,
// 特征过滤 and 数据类型. Conditions built through their controls judge codes
// in a run, saved texts come back unchanged, a selected line shows in the
// controls, and "全部=>>" adds the reference draw's lines once.

#include <QComboBox>
#include <QLabel>
#include <QListWidget>
#include <QRadioButton>
#include <QtTest>

#include <functional>
#include <vector>

#include "support/filter_dialog_fixture.h"
#include "ui/qt_text.h"

using cf::ui::qs;
using cf::ui::utf8;
using Fixture = cf::test::FilterDialogFixture;

namespace {

// The selected issue is the first of a day; the reference draw, 358, is the
// last of the day before.
const std::vector<cf::number::Draw> kHistory{
    {"250101082", "123", "", "2025-01-01 23:38:00"},
    {"250101083", "456", "", "2025-01-01 23:48:00"},
    {"250101084", "358", "", "2025-01-01 23:58:00"},
};
// Tests the six pattern-filter dialogs against one indicator context whose selected issue opens a
// day, so the reference draw 358 comes from the day before. For each kind, a condition built
// through its controls and added must appear as exactly one list line, come back unchanged through
// the settings text, and keep a known count of codes when a run is judged. Further cases load
// saved texts and click each line back into the controls, show an unoffered value, check which
// buttons and choices each dialog has, add the reference draw's lines with "全部=>>" twice, and
// follow the feature dialog's digit-class panel.
const cf::number::IndicatorContext kIndicators{"250102001", "358", kHistory, 1};

}  // namespace

class PatternFilterDialogsTest : public QObject {
    Q_OBJECT
private slots:
    void conditionsBuiltInTheControlsJudgeCodesInARun() {
        // Each case names the dialog kind, sets its controls, then gives the expected line and how
        // many of the 1000 codes it keeps.
        const struct {
            const char* name;
            std::function<void(Fixture&)> describe;
            QString line;
            int kept;
        } cases[] = {
            {"奇偶过滤",
             [](Fixture& f) {
                 f.choose("cbxType", "百位数");
                 f.get<QRadioButton>("rdbClassValue1")->setChecked(true);
                 f.get<QRadioButton>("rdbRemove")->setChecked(true);
             },
             "D|百位数:1", 500},
            {"大小过滤",
             [](Fixture& f) {
                 f.choose("cbxType", "跨度值");
                 f.get<QRadioButton>("rdbClassValue1")->setChecked(true);
             },
             "K|跨度值:1", 1000 - 10 - 54 - 96 - 126 - 144},  // spans 0 to 4 go
            {"012路过滤",
             [](Fixture& f) {
                 f.choose("cbxType", "合值");
                 f.get<QRadioButton>("rdbClassValue0")->setChecked(true);
             },
             "K|合值:0", 400},  // 合值 0, 3, 6, 9
            {"相对大小",
             [](Fixture& f) {
                 f.choose("cbxType", "最大数");
                 f.choose("cbxBit", "百位");
                 f.tick("9");
                 f.get<QRadioButton>("rdbRemove")->setChecked(true);
             },
             "D|最大数|H:9", 900},
            {"特征过滤",
             [](Fixture& f) {
                 f.choose("cbxItem", "奇偶特征");
                 f.tick("奇偶奇");
             },
             "K|奇偶特征:奇偶奇", 125},
            {"数据类型",
             [](Fixture& f) {
                 f.choose("cbxType", "基本类型");
                 f.tick("AAA");
                 f.get<QRadioButton>("rdbRemove")->setChecked(true);
             },
             "D|基本类型:AAA", 990},
        };
        for (const auto& c : cases) {
            // A new fixture for each case, so no lines carry over between kinds.
            Fixture f(c.name, kIndicators);
            c.describe(f);
            f.press("btnAdd");
            QCOMPARE(f.lines(), QStringList{c.line});
            QCOMPARE(qs(f.dialog->GetSettingsText()), c.line + "\r\n");
            QCOMPARE(f.keptCount(), c.kept);
        }
    }

    void savedTextsComeBackAndSelectedLinesShowInTheControls() {
        const struct {
            const char* name;
            QString text;
        } cases[] = {
            {"奇偶过滤", "E|0-1\r\nK|百位数:1\r\nD|和数值:0\r\nK|最小数:0\r\n"},
            {"大小过滤", "D|跨度值:1\r\nK|最小数:0\r\n"},
            {"012路过滤", "K|合值:0\r\nD|平均值:2\r\nD|百位数:1\r\n"},
            {"相对大小", "D|最大数|H:9\r\nK|中间数|*:1,2,3\r\nD|最小数|O:0\r\n"},
            {"特征过滤", "K|奇偶特征:奇偶奇,偶奇偶\r\nD|012路特征:012\r\nK|冷温热特征:冷冷冷\r\n"},
            {"数据类型", "E|1-2\r\nD|基本类型:AAA,ABC\r\nK|号码区段:A区\r\n"},
        };
        for (const auto& c : cases) {
            Fixture f(c.name, kIndicators);
            f.dialog->SetSettingsText(utf8(c.text));
            QCOMPARE(qs(f.dialog->GetSettingsText()), c.text);
            const QStringList lines = f.lines();
            // Each stored line is selected in turn from last to first, and the condition rebuilt
            // from the controls must match it exactly.
            for (int i = lines.size() - 1; i >= 0; --i) {
                f.list()->setCurrentRow(i);
                QCOMPARE(qs(f.form().BuildCondition()), lines[i]);
            }
        }
        Fixture xd("相对大小", kIndicators);
        // A line that was never in the list can still be shown; its position letter T selects 十位
        // and K selects rdbKeep.
        xd.form().ShowCondition("K|中间数|T:1");
        QCOMPARE(xd.get<QComboBox>("cbxBit")->currentText(), QStringLiteral("十位"));
        QVERIFY(xd.get<QRadioButton>("rdbKeep")->isChecked());
    }

    void aValueNotOfferedChoosesAsEachKindSays() {
        const struct {
            const char* name;
            const char* before;
            const char* shown;
            const char* chosen;  // the radio button then checked
        } cases[] = {
            {"奇偶过滤", "K|百位数:1", "K|百位数:7", "rdbClassValue0"},  // anything but 1 is 偶数
            {"大小过滤", "K|百位数:1", "K|百位数:", "rdbClassValue0"},
            {"012路过滤", "K|百位数:2", "K|百位数:7", "rdbClassValue2"},  // left as it was
        };
        for (const auto& c : cases) {
            Fixture f(c.name, kIndicators);
            // The first line sets a known choice, so the second line shows how each kind treats a
            // value it does not offer.
            f.form().ShowCondition(c.before);
            f.form().ShowCondition(c.shown);
            QVERIFY2(f.get<QRadioButton>(c.chosen)->isChecked(), c.name);
            QCOMPARE(f.get<QComboBox>("cbxType")->currentText(), QStringLiteral("百位数"));
        }
    }

    void eachDialogHasItsChoicesAndButtons() {
        const struct {
            const char* name;
            bool toleranceAssistant;
            QString chart;  // empty: none
            bool all;
        } cases[] = {
            {"奇偶过滤", true, "", true},         {"大小过滤", true, "", true},
            {"012路过滤", true, "", true},        {"相对大小", false, "图形走势", false},
            {"特征过滤", true, "图形走势", true}, {"数据类型", false, "图形分析", false},
        };
        for (const auto& c : cases) {
            Fixture f(c.name, kIndicators);
            QVERIFY2(f.get<QRadioButton>("rdbKeep")->isChecked(), c.name);
            QVERIFY(f.get<QPushButton>("btnMissStat")->isVisible());
            QCOMPARE(f.get<QPushButton>("btnErrAssistant")->isVisible(), c.toleranceAssistant);
            // btnAll and btnChart exist only in some kinds, so they are looked up with findChild
            // instead of the fixture's get.
            QCOMPARE(f.dialog->findChild<QPushButton*>("btnAll") != nullptr, c.all);
            auto* chart = f.dialog->findChild<QPushButton*>("btnChart");
            QCOMPARE(chart ? chart->text() : QString(), c.chart);
            // The chart button exists but stays disabled without a trend chart view.
            if (chart) QVERIFY2(!chart->isEnabled(), "opened without the trend chart view");
        }

        const struct {
            const char* name;
            QStringList choices;
            QString note;
        } classes[] = {
            {"奇偶过滤", {"奇数", "偶数"}, "注：1为奇数，0为偶数　"},
            {"大小过滤", {"大数", "小数"}, "注：1为大数，0为小数　"},
            {"012路过滤", {"０ 路", "１ 路", "２ 路"}, ""},
        };
        for (const auto& c : classes) {
            Fixture f(c.name, kIndicators);
            // The order of the radio buttons found here has to match the order of the choice texts
            // below.
            const auto buttons = f.get<QWidget>("grpClassValue")->findChildren<QRadioButton*>();
            QStringList texts;
            for (QRadioButton* b : buttons) texts << b->text();
            QCOMPARE(texts, c.choices);
            QVERIFY2(buttons.front()->isChecked(), "the first is chosen");
            auto* note = f.get<QLabel>("lblClassNote");
            QCOMPARE(note->isVisible() ? note->text() : QString(), c.note);
        }
    }

    void allAddsTheReferenceDrawsLinesOnce() {
        Fixture parity("奇偶过滤", kIndicators);
        // Because this line exists already, btnAll adds the other ten of 358's eleven lines.
        parity.dialog->SetSettingsText("D|和数值:0\r\n");  // 358's own line: not added again
        parity.press("btnAll");
        QCOMPARE(parity.lines(),
                 QStringList({"D|和数值:0", "D|百位数:1", "D|十位数:1", "D|个位数:0", "D|跨度值:1", "D|码距值:0",
                              "D|位积和:1", "D|平均值:1", "D|最大数:0", "D|中间数:1", "D|最小数:1"}));
        // Pressing again finds every line already present and adds nothing.
        parity.press("btnAll");
        QCOMPARE(parity.lines().size(), 11);

        Fixture features("特征过滤", kIndicators);
        features.press("btnAll");
        const QStringList lines = features.lines();
        QCOMPARE(lines.size(), 10);
        QVERIFY(lines.contains("D|奇偶特征:奇奇偶"));
        QVERIFY2(lines.contains("D|邻孤传特征:邻传孤"), "358 against 456, the draw before it the day before");
        QVERIFY(lines.contains("D|复隔中特征:隔复中"));
        features.press("btnAll");
        QCOMPARE(features.lines(), lines);
    }

    void featureDialogDescribesTheDigitClasses() {
        Fixture f("特征过滤", kIndicators);
        auto* panel = f.get<QLabel>("lblDigitClasses");
        // The panel starts on 奇偶特征, listing the odd and even digits.
        QCOMPARE(panel->text(), QStringLiteral("奇数：13579\n偶数：02468"));
        const struct {
            const char* feature;
            QString text;
        } cases[] = {
            {"大中小特征", "大号：789\n中号：3456\n小号：012"},
            {"邻孤传特征", "邻号：24679\n孤号：01\n传号：358"},
            {"升平降特征", ""},
        };
        // Each change of item rewrites the panel; 升平降特征 leaves it empty.
        for (const auto& c : cases) {
            f.choose("cbxItem", c.feature);
            QCOMPARE(panel->text(), c.text);
        }
        // The value list has changed to the 升平降 values, with 0:升升升 first.
        QCOMPARE(f.values().front(), QStringLiteral("0:升升升"));
    }
};

QTEST_MAIN(PatternFilterDialogsTest)
#include "pattern_filter_dialogs_test.moc"
