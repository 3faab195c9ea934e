// The draw update dialog fetching days of draws from a local feed server,
// the game-rule update through the download window, and stopping both while
// the window stays responsive.

#include <QCheckBox>
#include <QDateEdit>
#include <QElapsedTimer>
#include <QListWidget>
#include <QPushButton>
#include <QSpinBox>
#include <QTimer>
#include <QTreeWidget>
#include <QtTest>

#include <memory>

#include "app/clock.h"
#include "app/config_keys.h"
#include "app/draw_update.h"
#include "app/file_download.h"
#include "app/game_rule_update.h"
#include "online/feed_server.h"
#include "support/fake_dialogs.h"
#include "support/qt_find.h"
#include "support/temp_dir.h"
#include "ui/download_dialog.h"
#include "ui/draw_update_dialog.h"

namespace {

using Shown = cf::test::FakeDialogs::Shown;

using cf::test::child;
using cf::test::click;

constexpr auto kSlowAnswer = std::chrono::seconds(5);
// What "at once" allows for a stop to end the update.
constexpr qint64 kStopMilliseconds = 1000;

class FixedClock : public cf::app::Clock {
public:
    cf::base::DateTime now() const override { return {2009, 1, 20, 9, 5, 0}; }
};

// A program folder with its draw database, served by a local feed server.
struct Home {
    cf::test::TempDir home;
    cf::base::ProgramFolder folder{home.path()};
    cf::base::TExtIniFile config{folder.path("sschmx.ini")};
    cf::data::Tdm3D db{folder, 1};
    cf::test::FakeDialogs dialogs;
    cf::test::FeedServer server;
    FixedClock clock;
    Home() {
        const auto written = config.update([&](cf::base::TExtIniFile& edited) {
            cf::app::setKey(edited, cf::app::config::kServerBase, server.base());
            cf::app::setKey(edited, cf::app::config::kNotUseProxy, true);
        });
        if (!written) qFatal("%s", written.message().c_str());
    }
    std::unique_ptr<cf::ui::TfrmDataUpdate> dialog() {
        auto made = std::make_unique<cf::ui::TfrmDataUpdate>(db, config, folder, dialogs, clock);
        made->show();
        return made;
    }
};

void setRange(QWidget& dialog, QDate begin, QDate end) {
    child<QDateEdit>(dialog, "dtpBegin")->setDate(begin);
    child<QDateEdit>(dialog, "dtpEnd")->setDate(end);
}

bool ended(QWidget& dialog) { return child<QPushButton>(dialog, "btnUpdate")->isEnabled(); }

}  // namespace

class DrawUpdateDialogTest : public QObject {
    Q_OBJECT
private slots:
    void updatesARangeOfDaysAndKeepsTheOption() {
        Home h;
        h.server.serveDay("20250120", cf::test::feedDocument({{"250120001", "12345", "2025-01-20", "09:08"},
                                                              {"250120002", "67890", "2025-01-20", "09:18"}}));
        const auto dialog = h.dialog();
        QCOMPARE(dialog->windowTitle(), QStringLiteral("开奖数据更新"));
        QVERIFY(!child<QSpinBox>(*dialog, "edtTopData")->isEnabled());
        child<QCheckBox>(*dialog, "chkKeepData")->setChecked(true);
        child<QSpinBox>(*dialog, "edtTopData")->setValue(1);
        setRange(*dialog, QDate(2025, 1, 20), QDate(2025, 1, 21));
        click(*dialog, "btnUpdate");
        QTRY_VERIFY(ended(*dialog));

        auto* details = child<QListWidget>(*dialog, "lstUpdateInfo");
        QCOMPARE(details->count(), 3);
        QCOMPARE(details->item(0)->text(), QStringLiteral("250120001期数据更新成功！"));
        QCOMPARE(details->item(2)->text(), QStringLiteral("更新20250121数据出现错误，更新失败！"));
        QCOMPARE(h.dialogs.shown, (std::vector<Shown>{{"information", std::string(cf::app::kDrawUpdateDone)}}));
        QCOMPARE(h.db.ResultOf("250120002"), std::string("890"));
        QCOMPARE(h.db.ResultOf("250120001"), std::string());  // only the newest draw is kept

        click(*dialog, "btnClose");
        QVERIFY(cf::app::readKey(h.config, cf::app::config::kKeepData));
        QCOMPARE(cf::app::readKey(h.config, cf::app::config::kTopData), std::string("1"));
    }

    // Today is the program's clock, not the machine's.
    void theDatesFollowTheProgramClock() {
        Home h;
        const auto dialog = h.dialog();
        QCOMPARE(child<QDateEdit>(*dialog, "dtpBegin")->date(), QDate(2009, 1, 20));
        QCOMPARE(child<QDateEdit>(*dialog, "dtpEnd")->date(), QDate(2009, 1, 20));
        auto* tree = child<QTreeWidget>(*dialog, "tvwDateRange");
        const auto week = tree->findItems(QStringLiteral("本周数据"), Qt::MatchExactly | Qt::MatchRecursive);
        QCOMPARE(week.size(), 1);
        emit tree->itemClicked(week.front(), 0);
        QCOMPARE(child<QDateEdit>(*dialog, "dtpBegin")->date(), QDate(2009, 1, 13));
        QCOMPARE(child<QDateEdit>(*dialog, "dtpEnd")->date(), QDate(2009, 1, 20));
    }

    // The server keeps the day back for five seconds: meanwhile the window
    // handles its events, and "停止更新" ends the update at once, with the
    // closing message and no line for the stopped day.
    void stopEndsAWaitingFetchAtOnce() {
        Home h;
        h.server.serveSlowly(cf::test::FeedServer::dayPath("20250120"), "<data/>", kSlowAnswer);
        const auto dialog = h.dialog();
        setRange(*dialog, QDate(2025, 1, 20), QDate(2025, 1, 31));
        int ticks = 0;
        QTimer ticker;
        connect(&ticker, &QTimer::timeout, [&ticks] { ++ticks; });
        ticker.start(20);
        QElapsedTimer sinceStop;
        auto* stop = child<QPushButton>(*dialog, "btnStop");
        QTimer::singleShot(300, stop, [&] {
            QVERIFY(stop->isEnabled());
            sinceStop.start();
            QTest::mouseClick(stop, Qt::LeftButton);
        });
        click(*dialog, "btnUpdate");
        QVERIFY(!ended(*dialog));
        QTRY_VERIFY_WITH_TIMEOUT(ended(*dialog), 10000);
        QVERIFY2(sinceStop.elapsed() < kStopMilliseconds, qPrintable(QString::number(sinceStop.elapsed())));
        QVERIFY2(ticks >= 5, "the window handled its events while the fetch waited");
        QCOMPARE(h.server.requested(), std::vector<std::string>{cf::test::FeedServer::dayPath("20250120")});
        QCOMPARE(child<QListWidget>(*dialog, "lstUpdateInfo")->count(), 0);
        QCOMPARE(h.dialogs.shown, (std::vector<Shown>{{"information", std::string(cf::app::kDrawUpdateDone)}}));
        QVERIFY(!stop->isEnabled());
    }

    // The close box during an update stops it and closes the window once it
    // has ended, keeping the option as 关闭 does.
    void closingDuringAnUpdateStopsItAndCloses() {
        Home h;
        h.server.serveSlowly(cf::test::FeedServer::dayPath("20090120"), "<data/>", kSlowAnswer);
        const auto dialog = h.dialog();
        child<QCheckBox>(*dialog, "chkKeepData")->setChecked(true);
        click(*dialog, "btnUpdate");
        QTRY_VERIFY(!h.server.requested().empty());
        QElapsedTimer sinceClose;
        sinceClose.start();
        dialog->close();
        QTRY_VERIFY_WITH_TIMEOUT(!dialog->isVisible(), 10000);
        QVERIFY(sinceClose.elapsed() < kStopMilliseconds);
        QCOMPARE(h.dialogs.shown, (std::vector<Shown>{{"information", std::string(cf::app::kDrawUpdateDone)}}));
        QVERIFY(cf::app::readKey(h.config, cf::app::config::kKeepData));
    }

    // The window destroyed mid-update (the program ends): no wait for the
    // server, and nothing the worker handed over runs afterwards.
    void destroyingTheWindowDuringAnUpdateEndsCleanly() {
        Home h;
        h.server.serveDay("20090119", cf::test::feedDocument({{"090119001", "12345", "2009-01-19", "09:08"}}));
        h.server.serveSlowly(cf::test::FeedServer::dayPath("20090120"), "<data/>", kSlowAnswer);
        auto dialog = h.dialog();
        setRange(*dialog, QDate(2009, 1, 19), QDate(2009, 1, 20));
        click(*dialog, "btnUpdate");
        h.server.waitForRequest(cf::test::FeedServer::dayPath("20090120"));  // the first day is queued by now
        QElapsedTimer sinceClose;
        sinceClose.start();
        dialog.reset();
        QVERIFY(sinceClose.elapsed() < kStopMilliseconds);
        QTest::qWait(50);
        QVERIFY(h.dialogs.shown.empty());
        QCOMPARE(h.db.ResultOf("090119001"), std::string());
    }

    // "彩票玩法更新" fetches the rules through the download window, which
    // stays on top without blocking, and runs them.
    void gameRuleUpdateDownloadsAndRunsTheRules() {
        Home h;
        h.server.serve("/data/jxssc/LotRule.sql", "UPDATE LotteryInfo SET LotteryName='新名' WHERE LotteryID=1\r\n");
        const auto dialog = h.dialog();
        click(*dialog, "btnGameRule");
        auto* window = dialog->findChild<QDialog*>("frmDownLoad");
        QVERIFY(window && window->isVisible() && !window->isModal());
        QCOMPARE(window->windowTitle(), QStringLiteral("文件下载"));
        QTRY_VERIFY(ended(*dialog));
        QCOMPARE(h.dialogs.shown, (std::vector<Shown>{{"information", std::string(cf::app::kGameRuleDone)}}));
        QVERIFY(!std::filesystem::exists(h.folder.path("~team.sql")));
        QVERIFY(!window->isVisible());
    }

    // "取消(&C)" of the download window stops a waiting download: no file
    // is left and neither the connection nor the rules message follows.
    void cancellingTheDownloadWindowStopsTheTransfer() {
        Home h;
        h.server.serveSlowly("/data/jxssc/LotRule.sql", "DELETE FROM BonusGrade\r\n", kSlowAnswer);
        const auto dialog = h.dialog();
        click(*dialog, "btnGameRule");
        h.server.waitForRequest("/data/jxssc/LotRule.sql");
        auto* window = dialog->findChild<QDialog*>("frmDownLoad");
        QElapsedTimer sinceCancel;
        sinceCancel.start();
        click(*window, "btnCancel");
        QTRY_VERIFY_WITH_TIMEOUT(ended(*dialog), 10000);
        QVERIFY(sinceCancel.elapsed() < kStopMilliseconds);
        QVERIFY(h.dialogs.shown.empty());
        QVERIFY(!window->isVisible());
        QVERIFY(!std::filesystem::exists(h.folder.path("~team.sql")));
    }
};

QTEST_MAIN(DrawUpdateDialogTest)
#include "draw_update_dialog_test.moc"
