// The filter assistants opened from the editing dialogs and the common
// filter frame: what each opener asks, what it does with the range the user
// took, the checks it makes first, and its buttons disabled without them.

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QRadioButton>
#include <QSpinBox>
#include <QtTest>

#include <string>
#include <vector>

#include "app/common_filter_frame.h"
#include "support/filter_dialog_fixture.h"
#include "ui/common_filter_widget.h"
#include "ui/qt_text.h"

using cf::ui::qs;
using Fixture = cf::test::FilterDialogFixture;

namespace {

// Checks how each filter editing dialog, and the common filter frame, call the filter assistants
// and apply their answers. FakeAssistants fills a FilterAssistants with lambdas that record each
// call as an Asked entry and return one fixed answer. A test therefore sets the answer, presses a
// button through the Fixture, then compares what was asked and how the controls changed. describe
// renders a call on one line for readable failures, ticked reads a check list, and expectRefusal
// asserts that a check stopped the opener before any call was made.
const std::vector<cf::number::Draw> kHistory = {
    {"70101001", "018", "", "2007-01-01 10:00:00"}, {"70101002", "456", "", "2007-01-01 10:10:00"},
    {"70101003", "789", "", "2007-01-01 10:20:00"}, {"70101004", "", "", "2007-01-01 10:30:00"},
};
const cf::number::IndicatorContext kIndicators{"70101004", "789", kHistory};

// One opening of an assistant: which one and what it was given.
struct Asked {
    // Range calls fill item and note; tolerance and miss calls put their single text into lines;
    // media calls keep their lines.
    std::string assistant, filterName, item, note;
    std::vector<std::string> lines;
    bool operator==(const Asked&) const = default;
};

// Records every opening and answers with `answer`.
struct FakeAssistants {
    std::vector<Asked> asked;
    // Every opener returns this except the miss statistics one, which returns nothing.
    std::string answer;

    cf::app::FilterAssistants all() {
        cf::app::FilterAssistants a;
        // The lambdas capture this, so the FakeAssistants must outlive the FilterAssistants handed
        // to a Fixture.
        a.range = [this](const std::string& name, const std::string& item, const std::string& note) {
            asked.push_back({"range", name, item, note, {}});
            return answer;
        };
        a.tolerance = [this](const std::string& name, const std::string& lines) {
            asked.push_back({"tolerance", name, {}, {}, {lines}});
            return answer;
        };
        a.missStat = [this](const std::string& name, const std::string& settings) {
            asked.push_back({"missStat", name, {}, {}, {settings}});
        };
        a.media = [this](const std::vector<std::string>& lines, const std::string& name, const std::string& item) {
            asked.push_back({"media", name, item, {}, lines});
            return answer;
        };
        return a;
    }
};

// Lines are only counted here, so tests that care about their text compare it separately.
QString describe(const Asked& a) {
    return qs(a.assistant + " [" + a.filterName + "] [" + a.item + "] [" + a.note + "] lines " +
              std::to_string(a.lines.size()));
}

// The ticked entries of a check list, the part after ":" of each.
QString ticked(QListWidget& list) {
    QStringList out;
    for (int i = 0; i < list.count(); ++i)
        if (list.item(i)->checkState() == Qt::Checked) out << list.item(i)->text().section(u':', -1);
    return out.join(u',');
}

// The opener asked nothing and told the user `message` instead.
void expectRefusal(const Fixture& f, const FakeAssistants& fake, const QString& message) {
    QVERIFY(fake.asked.empty());
    // Exactly one message was shown and no assistant was called.
    QCOMPARE(f.messages(), QStringList{message});
}

}  // namespace

class FilterDialogAssistantsTest : public QObject {
    Q_OBJECT
private slots:
    // The dialogs whose range assistant is asked about their item and whose
    // answer ticks exactly the values from its minimum to its maximum.
    void rangeAnswersTickTheValuesBetweenTheirBounds() {
        struct Case {
            const char* kind;
            std::string item;  // asked with the controls as they start
            std::string answer;
            const char* list;
            QString tickedAfter;
        };
        for (const Case& c : {
                 // Bounds are inclusive, so -2~1 ticks -2, -1, 0 and 1; the asked item is the one
                 // the dialog starts with.
                 Case{"振幅过滤", "和数值", "和数值:-2~1", "chkValue", "-2,-1,0,1"},
                 Case{"余数过滤", "号码值/9余数", "号码值/9余数:2~4", "chkMod", "2,3,4"},
                 Case{"相对大小", "最大数", "最大数:7~9", "chkValue", "7,8,9"},
                 Case{"号码遗传", "同位遗传号码", "同位遗传号码:1~2", "chkValue", "1,2"},
                 Case{"遗漏总值", "同位遗漏总值:YYY", "同位遗漏总值:YYY:10~12", "chkValue", "10,11,12"},
                 Case{"邻期组合", "邻期位和|百位", "邻期位和|百位:3~4", "chkValue", "3,4"},
                 Case{"3D变换", "H|1D", "H|1D:2~4", "chkValue", "2,3,4"},
             }) {
            // Each case gets a fresh fake and dialog, so asked holds only this press.
            FakeAssistants fake{{}, c.answer};
            Fixture f(c.kind, kIndicators, fake.all());
            // A value ticked before is not kept.
            f.get<QListWidget>(c.list)->item(0)->setCheckState(Qt::Checked);
            f.press("btnAssistant");
            QCOMPARE(fake.asked.size(), size_t{1});
            QCOMPARE(describe(fake.asked[0]), describe(Asked{"range", c.kind, c.item, "", {}}));
            QCOMPARE(ticked(*f.get<QListWidget>(c.list)), c.tickedAfter);
        }
    }

    // 常用指标 takes the answer's item as well; an answer without two
    // numbers or an empty one changes nothing.
    void sumDialogSelectsTheAnsweredItem() {
        struct Case {
            std::string answer;
            QString item, tickedAfter;
        };
        // 跨度值:3~ lacks an upper bound and the empty answer has no bounds at all, so the item stays
        // 和数值 and the entry ticked beforehand stays ticked, read as 0.
        for (const Case& c : {Case{"跨度值:3~5", "跨度值", "3,4,5"}, Case{"跨度值:3~", "和数值", "0"},
                              Case{"", "和数值", "0"}}) {
            FakeAssistants fake{{}, c.answer};
            Fixture f("常用指标", kIndicators, fake.all());
            f.get<QListWidget>("chkValue")->item(0)->setCheckState(Qt::Checked);
            f.press("btnAssistant");
            QCOMPARE(describe(fake.asked.at(0)), describe(Asked{"range", "常用指标", "和数值", "", {}}));
            QCOMPARE(f.get<QComboBox>("cbxSumType")->currentText(), c.item);
            QCOMPARE(ticked(*f.get<QListWidget>("chkValue")), c.tickedAfter);
        }
    }

    // The dialogs that only show the assistant: asked with their item and
    // note, the controls untouched by the answer.
    void answersTheDialogsDoNotUseLeaveThemAsTheyWere() {
        struct Case {
            const char* kind;
            std::string item, note;
        };
        for (const Case& c : {Case{"单值排除", "和数值", ""}, Case{"个数过滤", "奇数个数", ""},
                              Case{"奇偶过滤", "百位数", "注：1为奇数，0为偶数　"},
                              Case{"大小过滤", "百位数", "注：1为大数，0为小数　"}, Case{"012路过滤", "百位数", ""},
                              Case{"二码过滤", "0:", "0表示不包含二码\r\n1表示包含二码"}}) {
            FakeAssistants fake{{}, "x:1~2"};
            Fixture f(c.kind, kIndicators, fake.all());
            // The condition text must be identical before and after, so the answer x:1~2 changed
            // nothing it is built from.
            const std::string before = f.form().BuildCondition();
            f.press("btnAssistant");
            QCOMPARE(describe(fake.asked.at(0)), describe(Asked{"range", c.kind, c.item, c.note, {}}));
            QCOMPARE(f.form().BuildCondition(), before);
        }
    }

    // 二码过滤 asks about the pairs it ticked.
    void twoCodeDialogAsksAboutItsTickedPairs() {
        FakeAssistants fake;
        Fixture f("二码过滤", kIndicators, fake.all());
        // With 组选二码 chosen and 01 and 89 ticked, the item becomes 3:01,89, unlike the 0: asked
        // with the starting type.
        f.choose("cbxTwoCodeType", QStringLiteral("组选二码"));
        f.tick("01");
        f.tick("89");
        f.press("btnAssistant");
        QCOMPARE(qs(fake.asked.at(0).item), QStringLiteral("3:01,89"));
    }

    // 差值组合 and 合值组合 ask about the caption and their positions, once one is ticked.
    void maskDialogsNeedAPositionAndAskAboutTheirMask() {
        struct Case {
            const char* kind;
            std::string item;
        };
        for (const Case& c : {Case{"差值组合", "差值组合:RL/YnY"}, Case{"合值组合", "合值组合:YnY"}}) {
            FakeAssistants fake{{}, "x:1~2"};
            Fixture f(c.kind, kIndicators, fake.all());
            // The first press has no position ticked and is refused; the right-left option is set
            // only in dialogs that have it.
            f.press("btnAssistant");
            expectRefusal(f, fake, QStringLiteral("对不起，请至少选择一个号码位！"));
            f.get<QCheckBox>("chkHun")->setChecked(true);
            f.get<QCheckBox>("chkOne")->setChecked(true);
            if (auto* rightLeft = f.dialog->findChild<QRadioButton*>("rdbRightLeft")) rightLeft->setChecked(true);
            f.press("btnAssistant");
            QCOMPARE(describe(fake.asked.at(0)), describe(Asked{"range", c.kind, c.item, "", {}}));
        }
    }

    void assistantButtonsAreDisabledWithoutTheirAssistant() {
        for (const char* kind : {"单值排除", "常用指标", "个数过滤", "振幅过滤", "余数过滤", "奇偶过滤", "大小过滤",
                                 "012路过滤", "相对大小", "号码遗传", "遗漏总值", "邻期组合", "3D变换", "二码过滤",
                                 "差值组合", "合值组合", "平均命中", "超级对比"}) {
            // Without assistants all three buttons stay disabled; with the fake, btnAssistant and
            // btnMissStat are enabled, while btnErrAssistant is left unchecked here.
            Fixture bare(kind, kIndicators);
            QVERIFY2(!bare.get<QPushButton>("btnAssistant")->isEnabled(), kind);
            QVERIFY2(!bare.get<QPushButton>("btnMissStat")->isEnabled(), kind);
            QVERIFY2(!bare.get<QPushButton>("btnErrAssistant")->isEnabled(), kind);
            FakeAssistants fake;
            Fixture assisted(kind, kIndicators, fake.all());
            QVERIFY2(assisted.get<QPushButton>("btnAssistant")->isEnabled(), kind);
            QVERIFY2(assisted.get<QPushButton>("btnMissStat")->isEnabled(), kind);
        }
        // The statistics menu button of 超级分布 is disabled without assistants in the same way.
        Fixture bare("超级分布", kIndicators);
        QVERIFY(!bare.get<QPushButton>("btnStat")->isEnabled());
    }

    void missStatisticsNeedConditionsAndGetTheSettingsText() {
        FakeAssistants fake;
        Fixture f("常用指标", kIndicators, fake.all());
        // Empty settings are refused; after that, the whole settings text, E line included, is
        // handed over unchanged.
        f.press("btnMissStat");
        expectRefusal(f, fake, QStringLiteral("过滤条件不能为空，请先设置过滤条件！"));
        const std::string text = "E|1-2\r\nD|和数值:0,1\r\n";
        f.dialog->SetSettingsText(text);
        f.press("btnMissStat");
        QCOMPARE(describe(fake.asked.at(0)), describe(Asked{"missStat", "常用指标", "", "", {text}}));
        QCOMPARE(qs(fake.asked.at(0).lines.at(0)), qs(text));
    }

    // The assistant gets the lines without the own tolerance; its range
    // becomes the own tolerance.
    void toleranceAssistantSetsTheOwnTolerance() {
        FakeAssistants fake{{}, "过滤条件出错个数:1~3"};
        Fixture f("个数过滤", kIndicators, fake.all());
        f.press("btnErrAssistant");
        expectRefusal(f, fake, QStringLiteral("请添加过滤条件!"));
        // The E line is the own tolerance 0-0 and is left out of the lines sent. The answer 1~3
        // then ticks chkCanErr, sets both spins and rewrites the E line as E|1-3.
        f.dialog->SetSettingsText("E|0-0\r\nK|奇数个数:1,2\r\nD|质数个数:0\r\n");
        f.press("btnErrAssistant");
        QCOMPARE(describe(fake.asked.at(0)), describe(Asked{"tolerance", "个数过滤", "", "", {""}}));
        QCOMPARE(qs(fake.asked.at(0).lines.at(0)), QStringLiteral("K|奇数个数:1,2\r\nD|质数个数:0\r\n"));
        QVERIFY(f.get<QCheckBox>("chkCanErr")->isChecked());
        QCOMPARE(f.get<QSpinBox>("edtCanErr1")->value(), 1);
        QCOMPARE(f.get<QSpinBox>("edtCanErr2")->value(), 3);
        QCOMPARE(f.dialog->GetSettingsText(), std::string("E|1-3\r\nK|奇数个数:1,2\r\nD|质数个数:0\r\n"));
    }

    void averageHitsAssistantFillsTheRange() {
        FakeAssistants fake{{}, "平均命中:0.42~0.9"};
        Fixture f("平均命中", kIndicators, fake.all());
        f.press("btnAssistant");
        expectRefusal(f, fake, QStringLiteral("至少要有一条媒体数据才能进行统计！"));
        // The first line is the range and the rest are media lines; only the media lines are sent.
        f.dialog->SetSettingsText("0.3-0.8\r\n0123,456,789\r\n147\r\n");
        f.press("btnAssistant");
        QCOMPARE(describe(fake.asked.at(0)),
                 describe(Asked{"media", "平均命中", "平均命中", "", {"0123,456,789", "147"}}));
        QCOMPARE(fake.asked.at(0).lines, (std::vector<std::string>{"0123,456,789", "147"}));
        // The bounds are copied as the answer's text, 0.42 and 0.9.
        QCOMPARE(f.get<QLineEdit>("edtMinVal")->text(), QStringLiteral("0.42"));
        QCOMPARE(f.get<QLineEdit>("edtMaxVal")->text(), QStringLiteral("0.9"));
        // An empty answer leaves the previous bounds in place.
        fake.answer.clear();
        f.press("btnAssistant");
        QCOMPARE(f.get<QLineEdit>("edtMinVal")->text(), QStringLiteral("0.42"));
    }

    // Each entry of "统计" asks about its hit class and fills that row's count range.
    void distributionStatisticsFillTheCountRangeOfTheirRow() {
        FakeAssistants fake{{}, "命中2位:1~4"};
        Fixture f("超级分布", kIndicators, fake.all());
        QMenu* menu = f.get<QPushButton>("btnStat")->menu();
        menu->actions().at(1)->trigger();  // 命中2位媒体个数
        expectRefusal(f, fake, QStringLiteral("至少要有一条媒体数据才能进行统计！"));
        // Without media lines the entry is refused; with two lines it asks about 命中2位 and fills
        // row 2 only, leaving row 3's maximum at 0.
        f.get<QListWidget>("lstMt")->addItems({QStringLiteral("0,1,2"), QStringLiteral("3,4,5")});
        menu->actions().at(1)->trigger();
        QCOMPARE(describe(fake.asked.at(0)), describe(Asked{"media", "超级分布", "命中2位", "", {"0,1,2", "3,4,5"}}));
        QCOMPARE(f.get<QSpinBox>("edtShotMin2")->value(), 1);
        QCOMPARE(f.get<QSpinBox>("edtShotMax2")->value(), 4);
        QCOMPARE(f.get<QSpinBox>("edtShotMax3")->value(), 0);
    }

    // The answer sets the difference range and a band two entries wider,
    // kept within the entries offered.
    void mediaCompareAssistantSetsRangeAndBand() {
        struct Case {
            std::string answer;
            QStringList boxes;  // cbxMin, cbxMax, cbxErrMin, cbxErrMax
        };
        // The band is the range widened by two on each side and kept within the offered entries:
        // -2~2 would give -4~4 and is cut to -3~3, while 0~1 gives -2~3. An empty answer leaves
        // the starting boxes -1, 1, -2 and 2.
        for (const Case& c : {Case{"A|B:-2~2", {"-2", "2", "-3", "3"}}, Case{"A|B:0~1", {"0", "1", "-2", "3"}},
                              Case{"", {"-1", "1", "-2", "2"}}}) {
            FakeAssistants fake{{}, c.answer};
            Fixture f("超级对比", kIndicators, fake.all());
            f.press("btnAssistant");
            expectRefusal(f, fake, QStringLiteral("对不起，请选择需要分析的媒体！"));
            // Both media names are needed; the asked item joins them with a bar, A|B.
            f.get<QComboBox>("cbxMTName1")->setEditText(QStringLiteral("A"));
            f.get<QComboBox>("cbxMTName2")->setEditText(QStringLiteral("B"));
            f.press("btnAssistant");
            QCOMPARE(describe(fake.asked.at(0)), describe(Asked{"media", "超级对比", "A|B", "", {}}));
            QStringList boxes;
            for (const char* name : {"cbxMin", "cbxMax", "cbxErrMin", "cbxErrMax"})
                boxes << f.get<QComboBox>(name)->currentText();
            QCOMPARE(boxes, c.boxes);
        }
    }

    // A row label asks about its item under "常用过滤"'s opener; the range lands
    // in that row's boxes and the model.
    void commonFilterLabelsApplyTheAnsweredRange() {
        cf::app::CommonFilterFrame model;
        cf::ui::TfrmCommFlt frame(model);
        frame.show();
        auto* label = cf::test::child<QLabel>(frame, "lbl2");
        // With no assistant set, the click changes nothing and the minimum box keeps 0.
        QTest::mouseClick(label, Qt::LeftButton);
        QCOMPARE(cf::test::child<QComboBox>(frame, "cbbMin2")->currentText(), QStringLiteral("0"));

        std::vector<std::string> asked;
        // The frame's assistant receives only the row's item, 跨度值 for lbl2.
        frame.setAssistant([&asked](const std::string& item) {
            asked.push_back(item);
            return std::string("跨度值:2~6");
        });
        QTest::mouseClick(label, Qt::LeftButton);
        QCOMPARE(asked, std::vector<std::string>{"跨度值"});
        QCOMPARE(cf::test::child<QComboBox>(frame, "cbbMin2")->currentText(), QStringLiteral("2"));
        QCOMPARE(cf::test::child<QComboBox>(frame, "cbbMax2")->currentText(), QStringLiteral("6"));
        // lbl2 is row index 1 of the model; taking the range leaves that row unticked.
        QCOMPARE(model.rows[1].min, std::string("2"));
        QCOMPARE(model.rows[1].max, std::string("6"));
        QVERIFY(!model.rows[1].ticked);
    }
};

QTEST_MAIN(FilterDialogAssistantsTest)
#include "filter_dialog_assistants_test.moc"
