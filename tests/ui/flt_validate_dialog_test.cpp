// The validation windows: each mode gathers its lines and shows a report, the
// single code lives in the INI file, the backtest tab draws its chart, and the
// main window's menu opens the window in the item's mode.

#include <QChartView>
#include <QLabel>
#include <QLineEdit>
#include <QLineSeries>
#include <QScatterSeries>
#include <QSpinBox>
#include <QTabWidget>
#include <QtTest>

#include "base/text_file.h"
#include "support/fake_dialogs.h"
#include "support/main_window_program.h"
#include "support/qt_find.h"
#include "support/temp_dir.h"
#include "ui/backtest_page.h"
#include "ui/batch_flt_validate_dialog.h"
#include "ui/flt_validate_dialog.h"

using namespace cf;

namespace {

// Ten drawn issues and the undrawn next one.
std::vector<number::Draw> tenDraws() {
    // Issue numbers run from 20090120-010 to -019, each drawn at its own minute.
    std::vector<number::Draw> draws;
    const char* results[] = {"123", "456", "789", "012", "345", "678", "901", "234", "567", "890"};
    for (int i = 0; i < 10; ++i) {
        draws.push_back({"20090120-0" + std::to_string(10 + i), results[i], "", "2009-01-20 10:" + std::to_string(10 + i) + ":00"});
    }
    // The next issue, -020, has an empty result because it is not drawn yet.
    draws.push_back({"20090120-020", "", "", "2009-01-20 10:20:00"});
    return draws;
}

struct Fixture {
    test::TempDir dir;
    base::TExtIniFile config{dir.path() / "sschmx.ini"};
    test::FakeDialogs dialogs;
    test::FakeProgress progress;
    test::FixedClock clock;
    std::vector<number::Draw> draws = tenDraws();
    // The selected issue is the undrawn -020; 890, the last drawn result, is the reference.
    number::IndicatorContext indicators{"20090120-020", "890", draws};
    filters::TFilterFactory3D factory{dir.path()};

    // Gives the factory's 常规过滤 filter one condition, 和数值 10 to 17, so every validation has
    // something to judge.
    Fixture() { factory.CreateFilter("常规过滤").Settings = "和数值:10-17;"; }
    ui::ValidationServices services() { return {dialogs, config, dir.path(), indicators, progress, clock, nullptr}; }
    // Bets default to an empty list, so the modes that read bet files must find them on disk.
    std::unique_ptr<ui::TfrmFltValidate> window(bets::CodeList bets = {}) {
        return std::make_unique<ui::TfrmFltValidate>(factory, services(), std::move(bets), std::pair{0, 0});
    }
};

}  // namespace

class FltValidateDialogTest : public QObject {
    Q_OBJECT
private slots:
    void singleCodeComesFromTheIniAndGoesBackOnClose() {
        Fixture f;
        QVERIFY(f.config.writeString("frmFltValidate", "edtAChip", "1234").ok());
        auto w = f.window();
        // The INI holds 1234, but the field shows only three digits, 123.
        QCOMPARE(test::child<QLineEdit>(*w, "edtAChip")->text(), QStringLiteral("123"));
        w->runValidation(app::ValidateMode::Single);
        QVERIFY(w->reportMarkup().find("被校验投注") != std::string::npos);
        // A single-code run writes a report file as well as the markup.
        QVERIFY(std::filesystem::exists(w->reportFile()));
        test::child<QLineEdit>(*w, "edtAChip")->setText("58");
        w->show();
        w->close();
        // Closing writes the field back to the INI even when it is incomplete, as 58 is here.
        QCOMPARE(QString::fromStdString(f.config.readString("frmFltValidate", "edtAChip", "")), QStringLiteral("58"));
        // The single window removes its report file when it closes.
        QVERIFY(!std::filesystem::exists(w->reportFile()));
    }

    void incompleteCodeWarnsOnlyWhenVisible() {
        Fixture f;
        auto w = f.window();
        test::child<QLineEdit>(*w, "edtAChip")->setText("12");
        w->runValidation(app::ValidateMode::Single);
        // While the window is hidden, an incomplete code gives neither a message nor a report.
        QVERIFY(f.dialogs.shown.empty());
        QVERIFY(w->reportMarkup().empty());
        w->show();
        w->runValidation(app::ValidateMode::Single);
        QCOMPARE(f.dialogs.shown.size(), size_t(1));
        QCOMPARE(f.dialogs.shown[0].text, std::string(app::kIncompleteSingleCode));
    }

    void missingBetFilesGiveTheirMessages() {
        Fixture f;
        auto w = f.window();
        w->runValidation(app::ValidateMode::BeforeFilter);
        w->runValidation(app::ValidateMode::Removed);
        // With no ~CurTZ.3d and no removed-codes file, each mode shows its own message and no
        // report is made.
        QCOMPARE(f.dialogs.shown.size(), size_t(2));
        QCOMPARE(f.dialogs.shown[0].text, std::string(app::kNoCurrentBets));
        QCOMPARE(f.dialogs.shown[1].text, std::string(app::kNoRemovedBets));
        QVERIFY(w->reportMarkup().empty());
        QVERIFY(base::writeTextFile(f.dir.path() / "~CurTZ.3d", "123\r\n456\r\n").ok());
        // Once ~CurTZ.3d exists in the folder, this mode reads it, switches to tab 1 and lists its
        // codes.
        w->runValidation(app::ValidateMode::BeforeFilter);
        QCOMPARE(test::child<QTabWidget>(*w, "pgcValidate")->currentIndex(), 1);
        QVERIFY(w->reportMarkup().find("456") != std::string::npos);
    }

    void historyModeShowsIssueAndResult() {
        Fixture f;
        auto w = f.window();
        // Three issues back from -020 covers -019, -018 and -017.
        test::child<QSpinBox>(*w, "edtIssue")->setValue(3);
        w->runValidation(app::ValidateMode::History);
        const auto& page = w->reportMarkup();
        // Entries read issue-result: -019 drew 890 and -017 drew 234, while -016 falls outside the
        // three.
        QVERIFY(page.find("20090120-019-890") != std::string::npos);
        QVERIFY(page.find("20090120-017-234") != std::string::npos);
        QVERIFY(page.find("20090120-016") == std::string::npos);
    }

    void backtestTabDrawsKeptCodesAndHits() {
        Fixture f;
        auto w = f.window();
        auto* page = w->backtestPage();
        // Backtests over the five draws before the next issue, -015 to -019.
        test::child<QSpinBox>(*page, "edtBacktestDraws")->setValue(5);
        test::click(*page, "btnBacktest");
        // The chart takes the report's place while its tab is shown.
        auto* view = test::child<QChartView>(*w, "chtBacktest");
        auto* tabs = test::child<QTabWidget>(*w, "pgcValidate");
        // The chart is visible only while the backtest tab is current, and hidden again on tab 0.
        tabs->setCurrentWidget(page);
        QVERIFY(view->isVisibleTo(w.get()));
        tabs->setCurrentIndex(0);
        QVERIFY(!view->isVisibleTo(w.get()));
        auto* chart = view->chart();
        QVERIFY(chart);
        auto series = chart->series();
        QCOMPARE(series.size(), 2);
        auto* kept = qobject_cast<QLineSeries*>(series[0]);
        // The kept-codes line has one point per backtested draw.
        QCOMPARE(kept->count(), 5);
        // Of the five draws before the next issue only 901 (sum 10) and 890 (17) lie in 和数值 10-17.
        auto* hits = qobject_cast<QScatterSeries*>(series[1]);
        QCOMPARE(hits->count(), 2);
        QVERIFY(test::child<QLabel>(*w, "lblBacktestSummary")->text().contains(QStringLiteral("命中期数：2")));
    }

    void batchWindowValidatesPlans() {
        Fixture f;
        QVERIFY(f.factory.SaveToFile(f.dir.path() / "a.flt").ok());
        // The same saved plan is listed twice, once with true and once with false.
        ui::TfrmBatchFltValidate w({{f.dir.path() / "a.flt", true}, {f.dir.path() / "a.flt", false}}, {}, f.services());
        QCOMPARE(w.windowTitle(), QStringLiteral("批量方案过滤校验"));
        QVERIFY(f.config.writeString("frmBatchFltValidate", "edtAChip", "555").ok());
        ui::TfrmBatchFltValidate again({{f.dir.path() / "a.flt", true}}, {}, f.services());
        // The batch window reads edtAChip from its own INI section, so a window built after the
        // write shows 555.
        QCOMPARE(test::child<QLineEdit>(again, "edtAChip")->text(), QStringLiteral("555"));
        w.runValidation(app::ValidateMode::Single);
        // The report names plans by their position in the list, so the second entry shows as 方案2.
        QVERIFY(w.reportMarkup().find("方案2") != std::string::npos);
        w.show();
        w.close();
        QVERIFY(std::filesystem::exists(w.reportFile()));  // the batch window leaves its report
    }

    void menuItemsOpenTheWindowInTheirMode() {
        test::TempDir dir;
        test::MainWindowProgram p(dir.path());
        // Loads the condition into the common panel, so the window the menu opens has something to
        // validate.
        p.session.panel().common.loadSettings("和数值:10-17;");
        // Each menu text is paired with the tab its window must open on; history opens on tab 3.
        const std::pair<const char*, int> items[] = {{"单注校验", 0}, {"过滤前校验", 1}, {"历史数据校验(&H)", 3}};
        for (const auto& [text, tab] : items) {
            int shownTab = -1;
            // Runs when the next modal TfrmFltValidate appears, records its tab and closes it, so
            // trigger returns.
            test::onNextModal<ui::TfrmFltValidate>([&shownTab](ui::TfrmFltValidate& w) {
                shownTab = test::child<QTabWidget>(w, "pgcValidate")->currentIndex();
                w.close();
            });
            // The '&' is stripped before lookup, so 历史数据校验(&H) is found as 历史数据校验(H).
            p.window->command(QString::fromUtf8(text).remove('&'))->trigger();
            QCOMPARE(shownTab, tab);
        }
    }
};

QTEST_MAIN(FltValidateDialogTest)
#include "flt_validate_dialog_test.moc"
