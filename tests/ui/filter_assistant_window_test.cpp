// The filter assistants driven as a user would, over a history of ten draws
// and one open issue: the range assistant's views, range boxes and keys and
// its answer; the tolerance, media and miss windows; the settings dialog;
// and the openers, from a filter dialog's context and the main window.

#include <QAction>
#include <QComboBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QSpinBox>
#include <QTableWidget>
#include <QTextBrowser>
#include <QtTest>

#include <fstream>

#include "support/fake_dialogs.h"
#include "support/main_window_program.h"
#include "support/qt_find.h"
#include "support/temp_dir.h"
#include "ui/assistants/assistant_chart.h"
#include "ui/assistants/assistant_openers.h"
#include "ui/assistants/assistant_output.h"
#include "ui/assistants/err_assistant_window.h"
#include "ui/assistants/his_miss_stat_window.h"
#include "ui/assistants/mt_assistant_window.h"
#include "ui/assistants/stat_param_set_dialog.h"
#include "ui/qt_text.h"

namespace {

using cf::test::child;
using cf::ui::TfrmFltAssistant;

// Opens the filter assistant windows on a program folder whose history holds ten drawn results
// plus one open issue. It checks charts, labels, grids, saved files and the text each window hands
// back. Program builds the folder, the range key in the config and the report page template, then
// an IndicatorContext and a FilterDialogContext over them. openWindow constructs a window on that
// context and calls Setup before the window is shown. Expected values are worked out from kCodes
// with digitsWhere. The opener and main-window tests reach windows only through onNextModal hooks
// and the fake dialogs' recorded messages.
constexpr const char* kCodes[] = {"123", "456", "789", "111", "905", "372", "648", "210", "555", "087"};

// Issues run from 260101001 to 260101011: when i is below 9 an extra 0 is added, so i = 0 gives
// 260101001 and i = 9 gives 260101010. The eleventh draw has no result and is the open issue;
// times step one minute from 10:10.
std::vector<cf::number::Draw> tenDraws() {
    std::vector<cf::number::Draw> draws;
    for (int i = 0; i < 11; ++i) {
        const std::string issue = "2601010" + std::string(i < 9 ? "0" : "") + std::to_string(i + 1);
        draws.push_back({issue, i < 10 ? kCodes[i] : "", "", "2026-01-01 10:" + std::to_string(10 + i) + ":00"});
    }
    return draws;
}

// Counts the digits of code that pass test; for example, big on 648 counts 6 and 8, giving 2.
int digitsWhere(std::string_view code, bool (*test)(int)) {
    int n = 0;
    for (char c : code) n += test(c - '0');
    return n;
}
bool odd(int d) { return d % 2 == 1; }
bool big(int d) { return d >= 5; }

// A program folder with the page template, a range of `rangeLength` issues
// (0: the key left out) and the history ending in the open issue 260101011.
struct Program {
    cf::test::TempDir dir;
    cf::base::TExtIniFile config{dir / "sschmx.ini"};
    cf::test::FakeDialogs dialogs;
    std::vector<cf::number::Draw> draws = tenDraws();
    // The first two arguments are the selected issue and the reference result, which the tolerance
    // test checks stay unchanged.
    cf::number::IndicatorContext indicators{"260101011", "087", draws, 1};
    cf::app::FilterDialogContext context{indicators, dialogs, config, dir.path()};

    // With rangeLength 0 the StatIssue key is not written, so the settings dialog shows its
    // default. The table view's page is built from this template.
    explicit Program(int rangeLength = 5) {
        if (rangeLength > 0) config.setInteger("SYSTEM", "StatIssue", rangeLength);
        std::filesystem::create_directories(dir / "Soft/Mod");
        std::ofstream(dir / "Soft/Mod/StatMod.htm")
            << "<html><head><meta http-equiv=\"Content-Type\" content=\"text/html; charset=gb2312\"></head>"
               "<body><p>#Caption#</p><table>#Content#</table></body></html>";
    }
};

template <class Window = TfrmFltAssistant>
std::unique_ptr<Window> openWindow(Program& p, const std::string& name, const std::string& item) {
    auto window = std::make_unique<Window>(p.context);
    window->Setup(name, item, "");
    return window;
}

std::vector<double> values(const cf::ui::AssistantChart& chart) {
    std::vector<double> out;
    for (const auto& point : chart.shownPoints()) out.push_back(point.value);
    return out;
}

cf::ui::AssistantChart& chartOf(QWidget& w) { return *child<cf::ui::AssistantChart>(w, "Chart1"); }
QString text(QWidget& w, const char* name) { return child<QLabel>(w, name)->text(); }

}  // namespace

class FilterAssistantWindowTest : public QObject {
    Q_OBJECT
private slots:
    void rangeAssistantChartsTheRangeAndHandsBackItsBounds() {
        Program p;
        // With a range of five, the upper box holds the open issue and the lower box the issue
        // five back. The sums of 372, 648, 210, 555 and 087 are 12, 18, 3, 15 and 15, giving min
        // 3, max 18 and average 63/5 = 12.60; the open issue adds no point. Point labels drop the
        // first two characters of the issue.
        auto w = openWindow(p, "常用指标", "和数值");
        w->show();
        QCOMPARE(child<QComboBox>(*w, "cbxIssueMax")->currentText(), QStringLiteral("260101011"));
        QCOMPARE(child<QComboBox>(*w, "cbxIssueMin")->currentText(), QStringLiteral("260101006"));
        QCOMPARE(child<QTableWidget>(*w, "grdData")->rowCount(), 5);
        QCOMPARE(values(chartOf(*w)), (std::vector<double>{12, 18, 3, 15, 15}));
        QCOMPARE(chartOf(*w).shownPoints().front().label, QStringLiteral("0101006"));
        QCOMPARE(text(*w, "lblMin"), QStringLiteral("最小值：3"));
        QCOMPARE(text(*w, "lblMax"), QStringLiteral("最大值：18"));
        QCOMPARE(text(*w, "lblAvg"), QStringLiteral("平均值：12.60"));
        QCOMPARE(child<QComboBox>(*w, "cbbItem")->count(), 37);
        // Returning hands back the item and the shown bounds in the form item:min~max.
        cf::test::click(*w, "btnReturn");
        QCOMPARE(w->result(), int(QDialog::Accepted));
        QCOMPARE(w->answer(), std::string("和数值:3~18"));
    }

    void anotherItemRetitlesAndRecountsTheView() {
        Program p;
        auto w = openWindow(p, "个数过滤", "奇数个数");
        w->show();
        auto* item = child<QComboBox>(*w, "cbbItem");
        QCOMPARE(item->count(), 16);
        // Big counts of 372, 648, 210, 555 and 087 are 1, 2, 0, 3 and 2. activated is emitted by
        // hand because setCurrentText does not emit it.
        item->setCurrentText(QStringLiteral("大数个数"));
        emit item->activated(item->currentIndex());
        QCOMPARE(chartOf(*w).title(), QStringLiteral("个数过滤 - 大数个数"));
        QCOMPARE(text(*w, "lblFilter"), QStringLiteral("个数过滤（大数个数）"));
        std::vector<double> expected;
        for (int i = 5; i < 10; ++i) expected.push_back(digitsWhere(kCodes[i], big));
        QCOMPARE(values(chartOf(*w)), expected);
    }

    void rangeKeysMoveTheBoundsWithoutReadingTheGrid() {
        Program p;
        auto w = openWindow(p, "常用指标", "和数值");
        w->show();
        struct Step {
            Qt::Key key;
            const char* lower;
            const char* upper;
            int points;
        };
        // F10 moves both bounds one issue back, bringing in 260101005 and dropping the resultless
        // open issue, so the chart shows six points. F12 then gives 006 to 009 with four points,
        // F11 returns to 005 to 010, and F9 goes back to the newest range. The grid keeps its five
        // rows throughout.
        const Step steps[] = {{Qt::Key_F9, "260101006", "260101011", 5},   // already the newest
                              {Qt::Key_F10, "260101005", "260101010", 6},
                              {Qt::Key_F12, "260101006", "260101009", 4},
                              {Qt::Key_F11, "260101005", "260101010", 6},
                              {Qt::Key_F9, "260101006", "260101011", 5}};
        for (const Step& s : steps) {
            QTest::keyClick(w.get(), s.key);
            QCOMPARE(child<QComboBox>(*w, "cbxIssueMin")->currentText(), QString::fromLatin1(s.lower));
            QCOMPARE(child<QComboBox>(*w, "cbxIssueMax")->currentText(), QString::fromLatin1(s.upper));
            QCOMPARE(int(chartOf(*w).shownPoints().size()), s.points);
            QCOMPARE(child<QTableWidget>(*w, "grdData")->rowCount(), 5);
        }
    }

    void aLowerBoundNotOlderThanTheUpperIsRefused() {
        Program p;
        auto w = openWindow(p, "常用指标", "和数值");
        w->show();
        // An upper bound that leaves the lower bound no older than itself is refused with a
        // message; the chart is emptied while the grid keeps its rows.
        child<QComboBox>(*w, "cbxIssueMax")->setCurrentIndex(6);
        QCOMPARE(p.dialogs.shown.back().text, std::string("请设置比当前期号小的起始期号！！"));
        QCOMPARE(p.dialogs.captions.back(), std::string("期号设置错误"));
        QCOMPARE(child<QTableWidget>(*w, "grdData")->rowCount(), 5);
        QVERIFY(chartOf(*w).shownPoints().empty());
    }

    void aShortHistoryLeavesTheLowerBoxEmptyAndTakesEveryEarlierDraw() {
        // Fifty issues is more than the history holds, so the lower box stays empty and all ten
        // results are charted while the grid gets no rows; saving then reports that no chart
        // exists.
        Program p(50);
        auto w = openWindow(p, "常用指标", "和数值");
        w->show();
        QCOMPARE(child<QComboBox>(*w, "cbxIssueMin")->currentText(), QString());
        QCOMPARE(int(chartOf(*w).shownPoints().size()), 10);
        QCOMPARE(child<QTableWidget>(*w, "grdData")->rowCount(), 0);
        cf::test::click(*w, "btnSave");
        QCOMPARE(p.dialogs.shown.back().text, std::string("您还没有生成任何统计图表！"));
    }

    void histogramAndTableViews() {
        Program p;
        auto w = openWindow(p, "常用指标", "和数值");
        w->show();
        // Bars count how often each sum occurs, ordered by sum, so the third bar is 15 with a
        // count of 2.
        cf::test::click(*w, "btnHistogram");
        QVERIFY(chartOf(*w).showsBars());
        QCOMPARE(values(chartOf(*w)), (std::vector<double>{1, 1, 2, 1}));  // 3, 12, 15 twice, 18
        QCOMPARE(chartOf(*w).shownPoints()[2].label, QStringLiteral("15"));
        // The table view hides the chart and shows the page built from the template, which is also
        // written to Soft/~temp.htm.
        cf::test::click(*w, "btnTable");
        QVERIFY(child<QTextBrowser>(*w, "WebStat")->isVisibleTo(w.get()));
        QVERIFY(!chartOf(*w).isVisibleTo(w.get()));
        const QString page = child<QTextBrowser>(*w, "WebStat")->toPlainText();
        QVERIFY2(page.contains(QStringLiteral("和数值统计")), qPrintable(page));
        QVERIFY(page.contains(QStringLiteral("最大值：18")) && page.contains(QStringLiteral("平均值：12.60")));
        QVERIFY(std::filesystem::exists(p.dir / "Soft/~temp.htm"));
    }

    void theChartIsSavedUnderTheItemInTheProgramFolder() {
        Program p;
        auto w = openWindow(p, "余数过滤", "和数值/9余数");
        w->show();
        // The slash in the item becomes an underscore in the saved file name.
        cf::test::click(*w, "btnSave");
        QVERIFY(std::filesystem::exists(p.dir / "和数值_9余数.bmp"));
        QCOMPARE(p.dialogs.shown.back().text, "统计图标存储在" + p.dir.path().string() + "目录下");
    }

    void settingsDialogWritesTheFourKeys() {
        Program p(0);
        cf::ui::TfrmStatParamSet dialog(p.config, p.dialogs);
        // Program(0) wrote no StatIssue, so 30 and 1 are the values the dialog starts with.
        QCOMPARE(child<QSpinBox>(dialog, "edtStatIssue")->value(), 30);
        QCOMPARE(child<QSpinBox>(dialog, "edtLineWidth")->value(), 1);
        child<QSpinBox>(dialog, "edtStatIssue")->setValue(7);
        child<QSpinBox>(dialog, "edtLineWidth")->setValue(3);
        cf::test::click(dialog, "btnOK");
        QCOMPARE(dialog.result(), int(QDialog::Accepted));
        QCOMPARE(cf::app::readAssistantSettings(p.config), (cf::app::AssistantSettings{7, 3, 255, 16777215}));
    }

    void toleranceAssistantCountsTheConditionsEachDrawRepeats() {
        Program p;
        auto w = openWindow<cf::ui::TfrmErrAssistant>(p, "个数过滤", "过滤条件出错个数");
        // Each shown draw scores one for each condition whose count equals the previous draw's.
        // For example, 372 after 905: both have two odd digits, but they have 1 and 2 big digits
        // respectively, so the score is 1.
        w->setConditions("个数过滤", "D|奇数个数:1\r\nD|大数个数:2");
        w->show();
        QVERIFY(!child<QComboBox>(*w, "cbbItem")->isVisibleTo(w.get()));
        std::vector<double> expected;
        for (int i = 5; i < 10; ++i) {
            const char* r = kCodes[i];
            const char* prev = kCodes[i - 1];
            expected.push_back((digitsWhere(r, odd) == digitsWhere(prev, odd)) +
                               (digitsWhere(r, big) == digitsWhere(prev, big)));
        }
        QCOMPARE(values(chartOf(*w)), expected);
        cf::test::click(*w, "btnReturn");
        QVERIFY(w->answer().starts_with("过滤条件出错个数:"));
        // Returning leaves the shared indicator context's selected issue and reference result as
        // they were.
        QCOMPARE(p.indicators.selectedIssue, std::string("260101011"));
        QCOMPARE(p.indicators.referenceResult, std::string("087"));
    }

    void mediaAssistantAveragesTheMediaHits() {
        Program p;
        auto w = openWindow<cf::ui::TfrmMtAssistant>(p, "平均命中", "平均命中");
        w->setMediaLines({"372", "648"});
        w->show();
        QVERIFY(!child<QPushButton>(*w, "btnHistogram")->isVisibleTo(w.get()));
        QCOMPARE(values(chartOf(*w)), (std::vector<double>{1.5, 1.5, 0, 0, 0}));
        QCOMPARE(chartOf(*w).shownPoints().front().label, QStringLiteral("01010"));
        cf::test::click(*w, "btnReturn");
        QCOMPARE(w->answer(), std::string("平均命中:0~1.5"));
    }

    void missStatisticsOpenOnTheTableAndCountOneConditionOnDoubleClick() {
        Program p;
        auto w = openWindow<cf::ui::TfrmHisMissStat>(p, "个数过滤", "");
        // setFilter returns true when the filter prepares; the window then opens on its table,
        // with one list row per condition.
        QVERIFY(w->setFilter("个数过滤", "D|奇数个数:2;D|大数个数:0"));
        w->show();
        QVERIFY(child<QTextBrowser>(*w, "WebStat")->isVisibleTo(w.get()));
        QCOMPARE(child<QListWidget>(*w, "lstCondition")->count(), 2);
        QCOMPARE(child<QLabel>(*w, "lblTolerance")->text(), QStringLiteral("未设置本级容错"));
        const auto& all = w->missStats();
        // The labels mirror missStats(): field 2 shows the number of runs and field 4 the maximum.
        QCOMPARE(child<QLabel>(*w, "lblField2")->text(), QString::number(all.runs.size()));
        QCOMPARE(child<QLabel>(*w, "lblField4")->text(), QString::number(all.maximum));
        const QString page = child<QTextBrowser>(*w, "WebStat")->toPlainText();
        QVERIFY2(page.contains(QStringLiteral("(个数过滤)遗漏统计")), qPrintable(page));
        const int before = all.maximum;
        auto* list = child<QListWidget>(*w, "lstCondition");
        // Double-clicking a condition recounts the statistics for that condition alone; the test
        // expects the maximum not to grow.
        emit list->itemDoubleClicked(list->item(0));
        QVERIFY(w->missStats().maximum <= before);
        QCOMPARE(child<QLabel>(*w, "lblField0")->text(), QStringLiteral("个数过滤"));
    }

    void missStatisticsRefuseAFilterThatDoesNotPrepare() {
        Program p;
        auto w = openWindow<cf::ui::TfrmHisMissStat>(p, "个数过滤", "");
        // An unknown item makes setFilter fail and show the error message.
        QVERIFY(!w->setFilter("个数过滤", "D|没有这项:x"));
        QCOMPARE(p.dialogs.shown.back().text, std::string("过滤条件设置错误，请重新输入过滤条件！"));
    }

    void openersRunTheWindowModallyAndReturnItsAnswer() {
        Program p;
        const cf::app::FilterAssistants assistants = cf::ui::filterAssistants(p.context);
        // onNextModal acts on the next modal window of that type. The spans of the five charted
        // results are 5, 4, 2, 0 and 8, hence 跨度值:0~8; closing instead of returning gives an empty
        // string.
        cf::test::onNextModal<TfrmFltAssistant>([](TfrmFltAssistant& w) { cf::test::click(w, "btnReturn"); });
        QCOMPARE(assistants.range("常用过滤", "跨度值", ""), std::string("跨度值:0~8"));
        cf::test::onNextModal<TfrmFltAssistant>([](TfrmFltAssistant& w) { cf::test::click(w, "btnClose"); });
        QCOMPARE(assistants.tolerance("个数过滤", "D|奇数个数:1"), std::string());
    }

    void withoutDrawsTheOpenersSaySoInsteadOfOpening() {
        Program p;
        p.draws.clear();
        p.indicators.history = p.draws;
        const cf::app::FilterAssistants assistants = cf::ui::filterAssistants(p.context);
        // With an empty history the opener only shows the message and returns an empty answer.
        QCOMPARE(assistants.range("常用过滤", "和数值", ""), std::string());
        QCOMPARE(p.dialogs.shown.back().text, std::string("没有开奖数据，无法统计！"));
    }

    void mainWindowMenuOpensTheAssistantOnTheSum() {
        cf::test::TempDir home;
        cf::test::MainWindowProgram program(home.path());
        QAction* action = nullptr;
        // The action is found by its caption; triggering it reaches the same no-data message as
        // the openers.
        for (QAction* a : program.window->findChildren<QAction*>())
            if (a->text() == QStringLiteral("过滤助手")) action = a;
        QVERIFY(action != nullptr && action->isEnabled());
        action->trigger();
        QCOMPARE(program.dialogs.shown.back().text, std::string("没有开奖数据，无法统计！"));
    }

    // A row label of the common filter frame asks the assistant for its
    // item; "返回设置" selects the range in the row's boxes.
    void commonFilterRowLabelTakesTheAssistantsRange() {
        cf::test::TempDir home;
        auto draws = tenDraws();
        // Dropping the open issue leaves ten draws, all with results.
        draws.pop_back();
        cf::test::MainWindowProgram program(home.path(), std::move(draws));
        auto& window = *program.window;
        cf::analysis::AssistantStats stats;
        cf::test::onNextModal<TfrmFltAssistant>([&](TfrmFltAssistant& w) {
            QCOMPARE(w.item(), std::string("跨度值"));
            stats = w.stats();
            cf::test::click(w, "btnReturn");
        });
        // Clicking the label opens the assistant for row 2's item; the hook copies the stats
        // before returning.
        QTest::mouseClick(child<QLabel>(window, "lbl2"), Qt::LeftButton);
        QVERIFY(!stats.minimum.empty());
        QCOMPARE(child<QComboBox>(window, "cbbMin2")->currentText(), cf::ui::qs(stats.minimum));
        QCOMPARE(child<QComboBox>(window, "cbbMax2")->currentText(), cf::ui::qs(stats.maximum));
    }
};

QTEST_MAIN(FilterAssistantWindowTest)
#include "filter_assistant_window_test.moc"
