// The hit query window driven as a user would: the drawn code it starts
// with, the query and its grid, saving, the draw picked from the history,
// and the code kept for the next session.

#include <QComboBox>
#include <QHeaderView>
#include <QLabel>
#include <QTableView>
#include <QtTest>

#include "base/text_file.h"
#include "support/fake_dialogs.h"
#include "support/qt_find.h"
#include "support/temp_dir.h"
#include "ui/draw_maintenance_dialog.h"
#include "ui/shot_query_dialog.h"

namespace {

using Shown = cf::test::FakeDialogs::Shown;
using cf::test::child;
using cf::test::click;

// Pins the time to 09:05 on 2025-01-20, so the window never reads the real clock.
class FixedClock : public cf::app::Clock {
public:
    cf::base::DateTime now() const override { return {2025, 1, 20, 9, 5, 0}; }
};

// A program folder with three draws of 2025-01-20: 001 "111", 002 "222", 003 "333".
struct Workspace {
    Workspace() {
        db.InsertDraw(1, "250120001", "2025-01-20 09:08:00", "111");
        db.InsertDraw(1, "250120002", "2025-01-20 09:18:00", "222");
        db.InsertDraw(1, "250120003", "2025-01-20 09:28:00", "333");
    }
    // Writes the bet lines as raw bytes into ~CurTZ.3d in the program folder, where the window
    // looks for the current bets. An empty string still creates the file, with no bets in it.
    void bet(const std::string& lines) { cf::test::writeBytes(home.path() / "~CurTZ.3d", lines); }

    cf::test::TempDir home;
    cf::base::ProgramFolder folder{home.path()};
    cf::data::Tdm3D db{folder, 1};
    cf::base::TExtIniFile config{folder.path("sschmx.ini")};
    cf::test::FakeDialogs dialogs;
    cf::test::FakeProgress progress;
    FixedClock clock;
};

struct OpenWindow {
    // The default issue 250120002 makes draw "222" the starting code.
    explicit OpenWindow(Workspace& w, const std::string& issue = "250120002")
        : window(w.db, w.dialogs, w.config, w.home.path(), issue, w.clock, w.progress) {
        window.show();
    }
    // Joins the hundreds, tens and ones boxes into one three-character code.
    QString code() {
        return child<QComboBox>(window, "cbxHun")->currentText() + child<QComboBox>(window, "cbxTen")->currentText() +
               child<QComboBox>(window, "cbxOne")->currentText();
    }
    // Each digit character becomes an index into its box, so '5' - '0' gives index 5. The boxes
    // must list 0 to 9 in order and the code must have three digits.
    void setCode(const char* code) {
        for (const char* box : {"cbxHun", "cbxTen", "cbxOne"})
            child<QComboBox>(window, box)->setCurrentIndex(*code++ - '0');
    }
    cf::ui::TfrmShotQuery window;
};

// Reads every cell of row r as display text, left to right.
QStringList row(QTableView* grid, int r) {
    QStringList cells;
    for (int c = 0; c < grid->model()->columnCount(); ++c) cells << grid->model()->index(r, c).data().toString();
    return cells;
}

// Reads the horizontal header titles, left to right.
QStringList titles(QTableView* grid) {
    QStringList texts;
    for (int c = 0; c < grid->model()->columnCount(); ++c)
        texts << grid->model()->headerData(c, Qt::Horizontal).toString();
    return texts;
}

}  // namespace

class ShotQueryDialogTest : public QObject {
    Q_OBJECT
private slots:
    void listsTheWinnersAndSavesThem() {
        Workspace w;
        // Bets 1 and 3 are "123" and bet 2 is "456", so a direct-pick query for 123 hits rows 1
        // and 3 only.
        w.bet("123\r\n456\r\n123\r\n");
        OpenWindow open(w);
        auto& window = open.window;
        QCOMPARE(window.windowTitle(), QStringLiteral("中奖查询"));
        QCOMPARE(child<QComboBox>(window, "cbxFW")->currentText(), QStringLiteral("直选"));
        QVERIFY(child<QPushButton>(window, "btnQuery")->isDefault());
        auto* grid = child<QTableView>(window, "DBGrid1");
        QCOMPARE(titles(grid), (QStringList{"注号", "投注结果", "中奖类型", "中奖金额"}));

        // Saving before any query only warns. The list is then cleared, so the next check sees
        // only the query's message.
        click(window, "btnSave");
        QCOMPARE(w.dialogs.shown, (std::vector<Shown>{{"warning", "对不起，查询结果为空！"}}));
        w.dialogs.shown.clear();

        open.setCode("123");
        click(window, "btnQuery");
        // Two first prizes of 1000 each total 2000.
        const std::string message = "本次查询结果如下：\r\n\r\n一等奖  2 个，共 2000 元\r\n";
        QCOMPARE(w.dialogs.shown, (std::vector<Shown>{{"information", message}}));
        QCOMPARE(grid->model()->rowCount(), 2);
        QCOMPARE(row(grid, 0), (QStringList{"1", "123", "一等奖", "1000"}));
        QCOMPARE(row(grid, 1), (QStringList{"3", "123", "一等奖", "1000"}));
        QVERIFY(child<QLabel>(window, "stbResult")->text().contains(QStringLiteral("一等奖  2 个，共 2000 元")));
        QCOMPARE(w.progress.texts, (std::vector<std::string>{"正在进行中奖查询，请稍等 ..."}));

        // The fake file dialog answers with the path "hits" and type index 0. The grid is written
        // to hits.txt, one line per row, with cells joined by the 0x07 character.
        w.dialogs.files.push_back(cf::app::FileDialogAnswer{w.home.path() / "hits", 0});
        click(window, "btnSave");
        // The proposed file name is the window's issue followed by "中奖查询结果".
        QCOMPARE(w.dialogs.fileRequests.back().proposedName, std::string("250120002中奖查询结果"));
        QCOMPARE(cf::base::readTextLines(w.home.path() / "hits.txt").value_or(std::vector<std::string>{}),
                 (std::vector<std::string>{"1\x07" "123\x07" "一等奖\x07" "1000",
                                           "3\x07" "123\x07" "一等奖\x07" "1000"}));

        // A title click orders the rows by its column; the rows stay.
        QTest::mouseClick(grid->horizontalHeader()->viewport(), Qt::LeftButton, {},
                          QPoint(grid->horizontalHeader()->sectionViewportPosition(3) + 5, 5));
        // Clicking 5 pixels into the fourth header section sorts by the amount column.
        QCOMPARE(grid->model()->rowCount(), 2);
        QCOMPARE(grid->horizontalHeader()->sortIndicatorSection(), 3);
    }

    void saysWhatIsMissing() {
        Workspace w;
        OpenWindow open(w);
        // With no bet file at all, the window asks for bets first. An empty file and a bet that
        // matches nothing each give a different message.
        click(open.window, "btnQuery");
        QCOMPARE(w.dialogs.shown, (std::vector<Shown>{{"information", "对不起，请先进行投注操作！"}}));

        w.bet("");
        click(open.window, "btnQuery");
        QCOMPARE(w.dialogs.shown.back(), (Shown{"information", "投注结果为空，不能执行中奖查询操作！"}));
        open.setCode("222");
        // "111" against the code "222" matches nothing, and that message also goes to the status
        // label.
        w.bet("111\r\n");
        click(open.window, "btnQuery");
        QCOMPARE(w.dialogs.shown.back(), (Shown{"information", "本次查询没有找到符合您的查询条件的投注！"}));
        QCOMPARE(child<QLabel>(open.window, "stbResult")->text(),
                 QStringLiteral("本次查询没有找到符合您的查询条件的投注！"));
    }

    void startsFromTheChosenIssueAndFollowsTheIssueList() {
        Workspace w;
        OpenWindow second(w, "250120002");
        QCOMPARE(second.code(), QStringLiteral("222"));
        auto* issues = child<QComboBox>(second.window, "cbxIssue");
        QCOMPARE(issues->count(), 3);
        // The issue list runs newest first, so index 2 is issue 001. Choosing it loads that draw's
        // code, "111".
        QCOMPARE(issues->itemText(0), QStringLiteral("250120003"));
        QCOMPARE(issues->currentText(), QStringLiteral("250120002"));
        issues->setCurrentIndex(2);
        QCOMPARE(second.code(), QStringLiteral("111"));

        // 250120009 is later than 003, the newest stored draw, so 003 is chosen and its code "333"
        // is loaded.
        OpenWindow later(w, "250120009");  // not in the list: the newest draw up to it
        QCOMPARE(later.code(), QStringLiteral("333"));
        QCOMPARE(child<QComboBox>(later.window, "cbxIssue")->currentIndex(), 0);
    }

    void keepsTheCodeForTheNextSession() {
        Workspace w;
        // With every draw of game 1 deleted there is no drawn code, so the window falls back to
        // LastChip under frmShotQuery in sschmx.ini.
        w.db.DeleteGameDraws(1);
        QVERIFY(w.config.writeString("frmShotQuery", "LastChip", "468").ok());
        {
            OpenWindow open(w);
            QCOMPARE(open.code(), QStringLiteral("468"));  // no draws: the last session's code
            open.setCode("579");
            // After the window is closed and destroyed, a fresh reader of the ini file checks that
            // 579 was stored.
            click(open.window, "btnClose");
        }
        cf::base::TExtIniFile reread(w.folder.path("sschmx.ini"));
        QCOMPARE(reread.readString("frmShotQuery", "LastChip", ""), std::string("579"));
    }

    void takesTheCodeOfADrawPickedFromTheHistory() {
        Workspace w;
        OpenWindow open(w);
        // This handler runs when the next modal history dialog opens. It selects grid row 2, which
        // holds draw "111", and confirms with OK.
        cf::test::onNextModal<cf::ui::TfrmLotteryData>([](cf::ui::TfrmLotteryData& dialog) {
            auto* grid = child<QTableView>(dialog, "grdIssue");
            grid->selectionModel()->setCurrentIndex(grid->model()->index(2, 0),
                                                    QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
            click(dialog, "btnOK");
        });
        click(open.window, "btnComplexInput");
        QCOMPARE(open.code(), QStringLiteral("111"));

        // Closing the picker without OK leaves the code at "111".
        cf::test::onNextModal<cf::ui::TfrmLotteryData>(
            [](cf::ui::TfrmLotteryData& dialog) { click(dialog, "btnClose"); });
        click(open.window, "btnComplexInput");
        QCOMPARE(open.code(), QStringLiteral("111"));
    }

    void pickModeAloneHasTheOkButton() {
        Workspace w;
        // Built directly, the dialog is in maintenance mode and has no OK button.
        cf::ui::TfrmLotteryData maintain(w.db, w.dialogs, w.clock, w.home.path());
        QVERIFY(maintain.findChild<QPushButton*>("btnOK") == nullptr);

        // pickDrawResult opens the dialog in pick mode. OK on the default row returns "333", the
        // newest draw; rejecting the dialog returns no value.
        cf::test::onNextModal<cf::ui::TfrmLotteryData>([](cf::ui::TfrmLotteryData& dialog) { click(dialog, "btnOK"); });
        QCOMPARE(cf::ui::pickDrawResult(w.db, w.dialogs, w.clock, w.home.path(), nullptr),
                 std::optional<std::string>("333"));
        cf::test::onNextModal<cf::ui::TfrmLotteryData>([](cf::ui::TfrmLotteryData& dialog) { dialog.reject(); });
        QVERIFY(!cf::ui::pickDrawResult(w.db, w.dialogs, w.clock, w.home.path(), nullptr));
    }
};

QTEST_MAIN(ShotQueryDialogTest)
#include "shot_query_dialog_test.moc"
