// The query statistics window driven as a user would: opened from the main
// window's menu, each tab's grid for a chosen item, the exports read back,
// copying, and a bad range. With CF_STATS_SHOTS set to a folder, the three
// tabs over a few hundred draws are saved there as pictures to look at.

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QTableView>
#include <QTabWidget>
#include <QTreeWidget>
#include <QtTest>

#include "analysis/stats_range.h"
#include "app/main_session.h"
#include "base/gbk.h"
#include "support/fake_dialogs.h"
#include "support/main_window_program.h"
#include "support/qt_find.h"
#include "support/temp_dir.h"
#include "ui/main_window.h"
#include "ui/query_stat_dialog.h"
#include "ui/query_stat_model.h"

namespace {

using cf::test::child;
using cf::test::click;
using cf::ui::TfrmQueryStat;

// `count` draws of 2009-01-19 and before, oldest first, codes from a fixed sequence.
class ListHistory : public cf::app::DrawHistoryView {
public:
    // Issues count back from 90119084, with 84 draws a day. Draw i sits count-1-i places before
    // the newest. With count 30, draw 0 has day 19 and number 29, giving 90119055, and draw 29
    // gives 90119084. With 300 draws the oldest falls on day 16.
    explicit ListHistory(int count) {
        unsigned seed = 12345;
        for (int i = 0; i < count; ++i) {
            // A linear congruential step from seed 12345 makes the codes the same on every run.
            seed = seed * 1103515245u + 12345u;
            const int day = 19 - (count - 1 - i) / 84;
            const int number = (count - 1 - i) % 84;
            char issue[16];
            std::snprintf(issue, sizeof issue, "901%02d%03d", day, 84 - number);
            char code[4];
            // The bits above the lowest eight, taken mod 1000 and zero-padded, so each code is
            // three digits from 000 to 999.
            std::snprintf(code, sizeof code, "%03u", (seed >> 8) % 1000);
            draws.push_back({issue, code, "", ""});
        }
    }
    std::vector<cf::number::Draw> draws;
    // Walks back from the newest draw and returns the result of the first one whose issue sorts
    // before the given issue. Issues compare as strings, which orders them correctly because all
    // have the same width. With no earlier draw it returns an empty string.
    std::string latestResultBefore(std::string_view issue) const override {
        for (auto it = draws.rbegin(); it != draws.rend(); ++it)
            if (it->issue < issue) return it->result;
        return "";
    }
    // back() needs at least one draw; every Program here builds 30 or 300.
    std::string latestIssue() const override { return draws.back().issue; }
    std::span<const cf::number::Draw> history() const override { return draws; }
    cf::base::Status reload() override { return cf::base::Status::success(); }
};

// Members are built in declaration order, so session is constructed only after the folder,
// configuration, fakes, history and clock it is handed. The session is started before the main
// window is made on top of it.
struct Program {
    Program(const std::filesystem::path& home, int draws)
        : folder(home), config(folder.path("sschmx.ini")), history(draws),
          session({folder, config, dialogs, progress, history, clock}) {
        session.start();
        window = std::make_unique<cf::ui::MainWindow>("test", session, dialogs);
        window->show();
    }
    // Triggering 查询统计 shows the statistics window as a child of the main window; if none is found,
    // qFatal ends the whole run.
    TfrmQueryStat& open() {
        window->command(QStringLiteral("查询统计"))->trigger();
        auto* stats = window->findChild<TfrmQueryStat*>();
        if (!stats) qFatal("no query statistics window");
        return *stats;
    }
    // at() throws for an index past the draws instead of reading outside the list.
    const cf::number::Draw& draw(int i) { return history.draws.at(static_cast<std::size_t>(i)); }

    cf::base::ProgramFolder folder;
    cf::base::TExtIniFile config;
    cf::test::FakeDialogs dialogs;
    cf::test::FakeProgress progress;
    ListHistory history;
    cf::test::FixedClock clock;
    cf::app::MainSession session;
    std::unique_ptr<cf::ui::MainWindow> window;
};

// The display text of any cell, header rows included, at model coordinates.
QString cell(TfrmQueryStat& w, int row, int column) {
    return w.model().index(row, column).data().toString();
}

// Counts the rows below the model table's header rows; the follow grid has 3, as checked below.
int dataRows(TfrmQueryStat& w) { return w.model().rowCount() - w.model().table().headerRows; }

// The cell's text color, taken from the brush the model gives for ForegroundRole.
QColor colorAt(TfrmQueryStat& w, int row, int column) {
    return w.model().index(row, column).data(Qt::ForegroundRole).value<QBrush>().color();
}

}  // namespace

class QueryStatDialogTest : public QObject {
    Q_OBJECT
private slots:
    void opensFromTheMenuOnceAndComesBack() {
        cf::test::TempDir home;
        Program p(home.path(), 30);
        TfrmQueryStat& w = p.open();
        QVERIFY(w.isVisible());
        QVERIFY(!w.isModal());
        QCOMPARE(w.windowTitle(), QStringLiteral("查询统计"));
        // Fewer than 101 draws: the range is all of them.
        QCOMPARE(child<QComboBox>(w, "cbxIssueMax")->currentText(), QStringLiteral("90119084"));
        // 90119055 is ListHistory's oldest issue for 30 draws, and the low list holds every issue.
        QCOMPARE(child<QComboBox>(w, "cbxIssueMin")->currentText(), QStringLiteral("90119055"));
        QCOMPARE(child<QComboBox>(w, "cbxIssueMin")->count(), 30);
        click(w, "btnClose");
        QVERIFY(!w.isVisible());
        // Reopening returns the same object. Closing only hid it, and there is still exactly one
        // such window.
        QCOMPARE(&p.open(), &w);
        QVERIFY(w.isVisible());
        QCOMPARE(p.window->findChildren<TfrmQueryStat*>().size(), 1);
    }

    void commonQueryListsTheMatchingDrawsAndTheLastOne() {
        cf::test::TempDir home;
        Program p(home.path(), 30);
        TfrmQueryStat& w = p.open();
        // No condition ticked: every draw is listed, each with miss 0.
        QCOMPARE(dataRows(w), 30);
        QCOMPARE(cell(w, 0, 0), QStringLiteral("序号"));
        QCOMPARE(cell(w, 1, 2), QStringLiteral("百"));
        // Row 2 is the oldest draw, draw 0. Its issue is shown with a dash after the day part.
        QCOMPARE(cell(w, 2, 1), QStringLiteral("90119-055"));
        QCOMPARE(cell(w, 2, 2) + cell(w, 2, 3) + cell(w, 2, 4), QString::fromStdString(p.draw(0).result));
        // Column 6 holds the next draw's result, here draw 1's.
        QCOMPARE(cell(w, 2, 6), QString::fromStdString(p.draw(1).result));
        // Colors belong to columns: the middle digit in magenta and column 5 in blue.
        QCOMPARE(colorAt(w, 2, 3), QColor(Qt::magenta));
        QCOMPARE(colorAt(w, 2, 5), QColor(Qt::blue));
        QVERIFY(w.caption().startsWith(QStringLiteral("共统计：30期  符合条件：30期")));

        // Banker 7: the draws holding a 7, plus the last draw of the range.
        auto* banker = child<QGroupBox>(w, "grpDan");
        banker->setChecked(true);
        child<QComboBox>(w, "cbxDanA")->setCurrentText(QStringLiteral("7"));
        click(w, "btnQuery");
        // The loop stops before draw 29 because the newest draw is added as the last row whether
        // it holds a 7 or not; that row is the +1.
        int expected = 0;
        for (int i = 0; i < 29; ++i) expected += p.draw(i).result.find('7') != std::string::npos;
        QCOMPARE(dataRows(w), expected + 1);
        QCOMPARE(cell(w, w.model().rowCount() - 1, 1), QStringLiteral("90119-084"));
        QCOMPARE(cell(w, w.model().rowCount() - 1, 6), QString());  // the newest draw has no next
    }

    void missTabShowsEveryValueOfTheChosenItem() {
        cf::test::TempDir home;
        Program p(home.path(), 30);
        TfrmQueryStat& w = p.open();
        // The leaf chosen by 101 is the one titled 单选百位遗漏, as row 0 shows.
        w.selectLeaf(TfrmQueryStat::Miss, 101);
        QCOMPARE(cell(w, 0, 0), QStringLiteral("单选百位遗漏(90119055-90119084期)"));
        QCOMPARE(cell(w, 1, 1), QStringLiteral("百位单码"));
        // One row for each digit value 0 to 9.
        QCOMPARE(dataRows(w), 10);
        int hits = 0;
        for (int r = 2; r < 12; ++r) hits += cell(w, r, 2).toInt();
        QCOMPARE(hits, 29);  // the last draw counts as neither hit nor miss
        // Each of the ten digits has a theoretical chance of 10%.
        QCOMPARE(cell(w, 2, 4), QStringLiteral("10"));  // 理论概率%
        QVERIFY(w.caption().startsWith(QStringLiteral("注：理论偏差")));
        // Clicking 出现次数 sorts ascending, again descending; the title row does not sort.
        auto* grid = child<QTableView>(w, "sgQueryStat");
        auto clickCell = [grid](const QModelIndex& at) {
            QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, grid->visualRect(at).center());
        };
        // Row 0 is the title row, so clicking it must leave the first data row in place. Row 1
        // holds the headings, and each click there flips the sort order.
        const QString first = cell(w, 2, 1);
        clickCell(w.model().index(0, 2));
        QCOMPARE(cell(w, 2, 1), first);
        clickCell(w.model().index(1, 2));
        QVERIFY(cell(w, 2, 2).toInt() <= cell(w, 11, 2).toInt());
        clickCell(w.model().index(1, 2));
        QVERIFY(cell(w, 2, 2).toInt() >= cell(w, 11, 2).toInt());
    }

    void clickingAGroupRunsItsFirstItem() {
        cf::test::TempDir home;
        Program p(home.path(), 30);
        TfrmQueryStat& w = p.open();
        child<QTabWidget>(w, "pcQueryStat")->setCurrentIndex(TfrmQueryStat::Miss);
        QVERIFY(cell(w, 0, 0).startsWith(QStringLiteral("单选百位遗漏(")));
        auto* tree = child<QTreeWidget>(w, "tvwMiss");
        QTreeWidgetItem* sums = tree->topLevelItem(2);
        QCOMPARE(sums->text(0), QStringLiteral("和数值遗漏统计"));
        tree->scrollToItem(sums);
        QTest::mouseClick(tree->viewport(), Qt::LeftButton, {}, tree->visualItemRect(sums).center());
        // Clicking a group node moves the current item to its first child and runs it, so the grid
        // switches to that child's statistics.
        QCOMPARE(tree->currentItem(), sums->child(0));
        QVERIFY(cell(w, 0, 0).startsWith(sums->child(0)->text(0) + "("));
        QCOMPARE(cell(w, 1, 1), QStringLiteral("和数值"));
        // The 28 rows are the possible sums of three digits, 0 to 27.
        QCOMPARE(dataRows(w), 28);
    }

    void followTabCountsTheTransitionsAndMarksThem() {
        cf::test::TempDir home;
        Program p(home.path(), 30);
        TfrmQueryStat& w = p.open();
        child<QLineEdit>(w, "edtFollowTimes")->setText(QStringLiteral("2"));
        w.selectLeaf(TfrmQueryStat::Follow, 101);
        // Three header rows: the title, the 下期值跟随次数 heading, and a row naming the next values,
        // starting at 0 in column 2.
        QCOMPARE(w.model().table().headerRows, 3);
        QCOMPARE(cell(w, 1, 2), QStringLiteral("下期值跟随次数"));
        QCOMPARE(cell(w, 2, 2), QStringLiteral("0"));
        QCOMPARE(dataRows(w), 10);
        int transitions = 0;
        // Rows 3 to 12 and columns 2 to 11 form a 10 by 10 grid of counts from one draw's value to
        // the next draw's. 30 draws give 29 transitions, and with edtFollowTimes 2 exactly the
        // cells counted at least twice are red.
        for (int r = 3; r < 13; ++r) {
            for (int c = 2; c < 12; ++c) {
                const int times = cell(w, r, c).toInt();
                transitions += times;
                QCOMPARE(colorAt(w, r, c) == QColor(Qt::red), times >= 2);
            }
        }
        QCOMPARE(transitions, 29);
    }

    void savesEveryKindAndReadsBack() {
        cf::test::TempDir home;
        Program p(home.path(), 30);
        TfrmQueryStat& w = p.open();
        w.selectLeaf(TfrmQueryStat::Miss, 101);
        // Four queued answers feed four export clicks in order. The checks below show that each
        // file's extension decides the format written; typeIndex is 0 for all of them.
        for (const char* name : {"s.txt", "s.html", "s.rtf", "s.xlsx"})
            p.dialogs.files.push_back(cf::app::FileDialogAnswer{home / name, 0});
        for (int i = 0; i < 4; ++i) click(w, "btnExport");
        // The proposed name moves 期 outside the brackets: the title ends in (90119055-90119084期),
        // the name ends in (90119055-90119084)期.
        QCOMPARE(p.dialogs.fileRequests.back().proposedName, std::string("单选百位遗漏(90119055-90119084)期"));
        // A successful export shows no message.
        QVERIFY(p.dialogs.shown.empty());

        // The text export is written in GBK, so it is converted to UTF-8 before searching.
        const std::string text = cf::base::gbkToUtf8(cf::test::readBytes(home / "s.txt"));
        QVERIFY(text.starts_with("序号"));
        QVERIFY(text.find("百位单码") != std::string::npos);
        QVERIFY(text.find("单选百位遗漏") == std::string::npos);  // the title row is left out
        const std::string html = cf::test::readBytes(home / "s.html");
        // In the HTML the title is kept as one cell spanning the columns.
        QVERIFY(html.find("colspan=\"13\"") != std::string::npos);
        QVERIFY(html.find("<th>出现概率%</th>") != std::string::npos);
        const std::string rtf = cf::test::readBytes(home / "s.rtf");
        QVERIFY(rtf.starts_with("{\\rtf1"));
        QVERIFY(rtf.find("\\u30334?\\u20301?") != std::string::npos);  // 百位
        QVERIFY(rtf.find("\\cell") != std::string::npos);
        // An xlsx file is a zip archive, and zip archives begin with the bytes PK.
        QVERIFY(cf::test::readBytes(home / "s.xlsx").starts_with("PK"));
    }

    void copiesTheSelectedCells() {
        cf::test::TempDir home;
        Program p(home.path(), 30);
        TfrmQueryStat& w = p.open();
        w.selectLeaf(TfrmQueryStat::Miss, 101);
        auto* grid = child<QTableView>(w, "sgQueryStat");
        // Selects rows 2 to 3 and columns 1 to 2. The copy puts a tab between cells and a newline
        // between rows, with no newline at the end.
        grid->selectionModel()->select(QItemSelection(w.model().index(2, 1), w.model().index(3, 2)),
                                       QItemSelectionModel::Select);
        auto* copy = w.findChild<QAction*>("N1");
        QVERIFY(copy);
        copy->trigger();
        QCOMPARE(QApplication::clipboard()->text(),
                 cell(w, 2, 1) + "\t" + cell(w, 2, 2) + "\n" + cell(w, 3, 1) + "\t" + cell(w, 3, 2));
    }

    void badRangeSaysWhy() {
        cf::test::TempDir home;
        Program p(home.path(), 30);
        TfrmQueryStat& w = p.open();
        // Low above high: the query is refused, and the kRangeMinAboveMax text appears both in a
        // dialog and in the caption.
        child<QComboBox>(w, "cbxIssueMin")->setCurrentText(QStringLiteral("90119084"));
        child<QComboBox>(w, "cbxIssueMax")->setCurrentText(QStringLiteral("90119060"));
        click(w, "btnQuery");
        QCOMPARE(p.dialogs.shown.back().text, std::string(cf::analysis::kRangeMinAboveMax));
        QCOMPARE(w.caption(), QString::fromStdString(std::string(cf::analysis::kRangeMinAboveMax)));
        // 90119001 is not among the 30 issues, which start at 90119055, so the message names an
        // issue missing from the draw data.
        child<QComboBox>(w, "cbxIssueMin")->setCurrentText(QStringLiteral("90119001"));
        click(w, "btnQuery");
        QVERIFY(p.dialogs.shown.back().text.find("不在开奖数据中") != std::string::npos);
    }

    void screenshots() {
        // Runs only when CF_STATS_SHOTS names a folder. It uses 300 draws, four days of issues, so
        // the grids are full.
        const QString folder = qEnvironmentVariable("CF_STATS_SHOTS");
        if (folder.isEmpty()) QSKIP("CF_STATS_SHOTS not set");
        cf::test::TempDir home;
        Program p(home.path(), 300);
        TfrmQueryStat& w = p.open();
        w.resize(1200, 760);
        // Processing events first lets the resized layout settle before the window is grabbed.
        QApplication::processEvents();
        QVERIFY(w.grab().save(folder + "/stats_common.png"));
        w.selectLeaf(TfrmQueryStat::Miss, 106);
        QApplication::processEvents();
        QVERIFY(w.grab().save(folder + "/stats_miss.png"));
        child<QLineEdit>(w, "edtFollowTimes")->setText(QStringLiteral("4"));
        w.selectLeaf(TfrmQueryStat::Follow, 301);
        QApplication::processEvents();
        QVERIFY(w.grab().save(folder + "/stats_follow.png"));
    }
};

QTEST_MAIN(QueryStatDialogTest)
#include "query_stat_dialog_test.moc"
