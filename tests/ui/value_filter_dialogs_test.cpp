// The editing dialogs of the value filters: each kind's defaults, its
// lines kept through the settings text and shown again in its controls,
// lines built in the controls that the filters then judge codes by, and
// the lines "全部=>>" adds from the draw history.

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
using Fixture = cf::test::FilterDialogFixture;

namespace {

// 70101005 is the selected issue, not drawn yet.
const std::vector<cf::number::Draw> kHistory = {
    {"70101001", "018", "", "2007-01-01 10:00:00"}, {"70101002", "456", "", "2007-01-01 10:10:00"},
    {"70101003", "789", "", "2007-01-01 10:20:00"}, {"70101004", "123", "", "2007-01-01 10:30:00"},
    {"70101005", "", "", "2007-01-01 10:40:00"},
};
// The selected issue 70101005, the code "123", which is also 70101004's draw, and the history
// above. The swing and 全部=>> results below are traced from these values.
const cf::number::IndicatorContext kIndicators{"70101005", "123", kHistory};

}  // namespace

class ValueFilterDialogsTest : public QObject {
    Q_OBJECT
private slots:
    void eachKindHasItsDefaultsButtonsAndHelpPage() {
        // Per dialog kind: whether the removing radio is checked by default, which buttons show,
        // whether btnAll exists at all, and the help page.
        struct Case {
            const char* name;
            bool removeByDefault, missStatistics, toleranceAssistant, allButton;
            int helpPage;
        };
        for (const Case& c : {Case{"单值排除", true, false, true, true, 443},
                              Case{"常用指标", false, true, false, false, 442},
                              Case{"个数过滤", false, true, true, true, 446},
                              Case{"振幅过滤", false, false, true, true, 470},
                              Case{"余数过滤", true, true, true, true, 477},
                              Case{"比例过滤", true, false, false, false, 476}}) {
            Fixture f(c.name, kIndicators);
            QVERIFY2(f.get<QRadioButton>("rdbRemove")->isChecked() == c.removeByDefault, c.name);
            QVERIFY2(f.get<QPushButton>("btnMissStat")->isVisible() == c.missStatistics, c.name);
            QVERIFY2(f.get<QPushButton>("btnErrAssistant")->isVisible() == c.toleranceAssistant, c.name);
            // Checked by lookup, since some kinds create no btnAll at all, while the other buttons
            // exist and are only hidden.
            QVERIFY2((f.dialog->findChild<QPushButton*>("btnAll") != nullptr) == c.allButton, c.name);
            QVERIFY2(f.dialog->HelpContext() == c.helpPage, c.name);
        }
    }

    // Every line of a saved text comes back unchanged, and selecting it
    // shows it in the controls so that building again gives the same line.
    void savedLinesComeBackAndShowInTheControls() {
        struct Case {
            const char* name;
            std::string text;
            const char* box;  // shows `shown` while the last line is selected
            QString shown;
        };
        for (const Case& c : {
                 // After the loop the last line stays selected: "K|遗漏总值:12" shows 12 in cbxVal,
                 // and "号码值/7" shows divisor 7 in cbxDiv.
                 Case{"单值排除", "E|0-1\r\nD|跨度值:5\r\nK|遗漏总值:12\r\n", "cbxVal", "12"},
                 Case{"常用指标", "D|和数值:0,1,2\r\nK|跨度值:3\r\n", "cbxSumType", "跨度值"},
                 Case{"个数过滤", "K|奇数个数:1,2\r\nD|质数个数:\r\n", "cbxType", "质数个数"},
                 Case{"振幅过滤", "E|2-3\r\nD|和数值:-3,3\r\nK|偶码和:-24,0,24\r\n", "cbxSwingType", "偶码和"},
                 Case{"余数过滤", "D|和数值/3:0\r\nK|号码值/7:0,6\r\n", "cbxDiv", "7"},
                 Case{"比例过滤", "K|DZX|1：1：1\r\nD|LWR|0：0：3\r\n", "cbxItem", "冷温热比例"},
             }) {
            Fixture f(c.name, kIndicators);
            f.dialog->SetSettingsText(c.text);
            QCOMPARE(f.dialog->GetSettingsText(), c.text);
            // Making a row current loads its line into the controls, and building from them must
            // give that row's text again.
            for (int row = 0; row < f.list()->count(); ++row) {
                f.list()->setCurrentRow(row);
                QCOMPARE(qs(f.form().BuildCondition()), f.lines()[row]);
            }
            QCOMPARE(f.get<QComboBox>(c.box)->currentText(), c.shown);
        }
    }

    void linesBuiltInTheControlsJudgeCodes() {
        struct Case {
            const char* name;
            std::function<void(Fixture&)> describe;
            std::string text;
            std::vector<std::string> failing, passing;
        };
        const std::vector<Case> cases = {
            {"余数过滤",
             [](Fixture& f) {
                 // Remainder 0 of the code's value divided by 7, removed ("D"). 994 = 7×142 and
                 // 007 and 000 give 0 and go, while 001 and 995 give 1 and stay.
                 f.choose("cbxByDiv", "号码值");
                 f.choose("cbxDiv", "7");
                 f.tick("0", "chkMod");
             },
             "D|号码值/7:0\r\n", {"000", "007", "994"}, {"001", "995"}},
            {"比例过滤",
             [](Fixture& f) {
                 // Row 5 is the 1：1：1 ratio of the big/middle/small split shown in lblCaption (789
                 // / 3456 / 012), kept ("K"). 730 and 093 have one of each and stay; 777 and 012
                 // fail.
                 f.get<QListWidget>("lstScale")->setCurrentRow(5);
                 f.get<QRadioButton>("rdbKeep")->setChecked(true);
             },
             "K|DZX|1：1：1\r\n", {"777", "012"}, {"730", "093"}},
            {"个数过滤", [](Fixture& f) { f.get<QRadioButton>("rdbRemove")->setChecked(true); }, "D|奇数个数:\r\n",
             {}, {"135", "246"}},
            {"振幅过滤",
             [](Fixture& f) {
                 // Against the last draw 123, span 2: 124 (span 3, +1) and 011 (span 1, -1) are
                 // kept, while 123 (0) and 000 (-2) are removed.
                 f.choose("cbxSwingType", "跨度值");
                 f.tick("-1");
                 f.tick("1");
             },
             "K|跨度值:-1,1\r\n", {"123", "000"}, {"124", "011"}},
            {"单值排除",
             [](Fixture& f) {
                 // Hundreds plus units equal to 4 is removed: 301 and 202 give 4, and 300 gives 3
                 // and stays.
                 f.choose("cbxItem", "百加个");
                 f.choose("cbxVal", "4");
             },
             "D|百加个:4\r\n", {"301", "202"}, {"300"}},
        };
        for (const Case& c : cases) {
            Fixture f(c.name, kIndicators);
            c.describe(f);
            f.press("btnAdd");
            QCOMPARE(f.dialog->GetSettingsText(), c.text);
            for (const std::string& code : c.failing) QVERIFY2(f.removes(code), code.c_str());
            for (const std::string& code : c.passing) QVERIFY2(!f.removes(code), code.c_str());
        }
    }

    void itemDelFollowsTheChosenIssue() {
        Fixture f("单值排除", kIndicators);
        auto* issues = f.get<QComboBox>("cbxIssue");
        // Five issues, the current one shown as "70101-005". Being undrawn, it leaves cbxHun
        // empty, and 全部=>> refuses it.
        QCOMPARE(issues->count(), 5);
        QCOMPARE(issues->currentText(), QStringLiteral("70101-005"));
        QCOMPARE(f.get<QComboBox>("cbxHun")->currentIndex(), -1);
        f.press("btnAll");
        QCOMPARE(f.messages().back(), QStringLiteral("对不起！开奖号码不完整。"));
        QVERIFY(f.lines().isEmpty());

        // Issue 004 fills the digit boxes with 1, 2, 3. 和数值 is then 1+2+3 = 6, and changing the
        // units to 9 gives 1+2+9 = 12.
        f.choose("cbxIssue", "70101-004");
        QCOMPARE(f.get<QComboBox>("cbxTen")->currentText(), QStringLiteral("2"));
        f.choose("cbxItem", "合值跨度");
        QCOMPARE(f.get<QComboBox>("cbxVal")->currentText(), QStringLiteral("2"));  // against 789, before 004
        f.choose("cbxItem", "和数值");
        QCOMPARE(f.get<QComboBox>("cbxVal")->currentText(), QStringLiteral("6"));
        f.choose("cbxOne", "9");
        QCOMPARE(f.get<QComboBox>("cbxVal")->currentText(), QStringLiteral("12"));

        f.choose("cbxOne", "3");
        // 全部=>> adds 40 lines for 123. Pressing again adds none already present, so the count
        // stays 40.
        f.press("btnAll");
        QCOMPARE(f.lines().size(), 40);
        QVERIFY(f.lines().contains("D|合值跨度:2"));
        f.press("btnAll");
        QCOMPARE(f.lines().size(), 40);
    }

    void allButtonsAddTheLastDrawsValues() {
        struct Case {
            const char* name;
            int count;
            QString sample;
        };
        for (const Case& c : {Case{"个数过滤", 16, "D|奇数个数:2"}, Case{"振幅过滤", 31, "D|和数值:-18"},
                              Case{"余数过滤", 168, "D|号码值/7:4"}}) {
            Fixture f(c.name, kIndicators);
            // The sample, already loaded, together with an unrelated line. 全部=>> produces c.count
            // values including the sample, but the sample is not added twice, so the list ends at
            // c.count + 1 with the sample once.
            f.dialog->SetSettingsText(cf::ui::utf8(c.sample) + "\r\nK|百位数:1\r\n");
            f.press("btnAll");
            QCOMPARE(f.lines().size(), c.count + 1);
            QCOMPARE(f.lines().count(c.sample), 1);
        }
    }

    void valueListsFollowTheItem() {
        {
            Fixture f("振幅过滤", kIndicators);
            // 55 values for the default item; for 偶码和 the second value is -22.
            QCOMPARE(f.get<QListWidget>("chkValue")->count(), 55);
            f.choose("cbxSwingType", "偶码和");
            QCOMPARE(f.get<QListWidget>("chkValue")->item(1)->text(), QStringLiteral("-22"));
        }
        {
            Fixture f("余数过滤", kIndicators);
            auto* remainders = f.get<QListWidget>("chkMod");
            // The remainder list holds one entry per remainder of the divisor: divisor 4 gives 4
            // entries. Changing the dividend item unticks the entries that btnAllValues ticked.
            QCOMPARE(remainders->count(), 9);
            f.choose("cbxDiv", "4");
            QCOMPARE(remainders->count(), 4);
            f.press("btnAllValues");
            f.choose("cbxByDiv", "跨度值");
            QCOMPARE(remainders->item(0)->checkState(), Qt::Unchecked);
            QVERIFY(!f.get<QPushButton>("btnInvertValues")->isVisible());
        }
        {
            Fixture f("比例过滤", kIndicators);
            auto* caption = f.get<QLabel>("lblCaption");
            // The caption lists the digits of each group and follows the chosen ratio item.
            QCOMPARE(caption->text(), QStringLiteral("大号：789\n中号：3456\n小号：012"));
            f.choose("cbxItem", "邻孤传比例");
            QCOMPARE(caption->text(), QStringLiteral("邻号：04\n孤号：56789\n传号：123"));
        }
    }
};

QTEST_MAIN(ValueFilterDialogsTest)
#include "value_filter_dialogs_test.moc"
