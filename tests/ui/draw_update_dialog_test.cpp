// The draw update dialog fetching days of draws from a local feed server,
// the game-rule update through the download window, and stopping both.

#include <QCheckBox>
#include <QDateEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSpinBox>
#include <QTimer>
#include <QtTest>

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

// A program folder with its draw database, served by a local feed server.
struct Home {
    cf::test::TempDir home;
    cf::base::ProgramFolder folder{home.path()};
    cf::base::TExtIniFile config{folder.path("sschmx.ini")};
    cf::data::Tdm3D db{folder, 1};
    cf::test::FakeDialogs dialogs;
    cf::test::FeedServer server;
    Home() {
        cf::app::writeKey(config, cf::app::config::kServerBase, server.base());
        cf::app::writeKey(config, cf::app::config::kNotUseProxy, true);
    }
};

}  // namespace

class DrawUpdateDialogTest : public QObject {
    Q_OBJECT
private slots:
    void updatesARangeOfDaysAndKeepsTheOption() {
        Home h;
        auto& [home, folder, config, db, dialogs, server] = h;
        server.serveDay("20250120", cf::test::feedDocument({{"250120001", "12345", "2025-01-20", "09:08"},
                                                            {"250120002", "67890", "2025-01-20", "09:18"}}));

        cf::ui::TfrmDataUpdate dialog(db, config, folder, dialogs);
        dialog.show();
        QCOMPARE(dialog.windowTitle(), QStringLiteral("开奖数据更新"));
        QVERIFY(!child<QSpinBox>(dialog, "edtTopData")->isEnabled());
        child<QCheckBox>(dialog, "chkKeepData")->setChecked(true);
        child<QSpinBox>(dialog, "edtTopData")->setValue(1);
        child<QDateEdit>(dialog, "dtpBegin")->setDate(QDate(2025, 1, 20));
        child<QDateEdit>(dialog, "dtpEnd")->setDate(QDate(2025, 1, 21));
        QTest::mouseClick(child<QPushButton>(dialog, "btnUpdate"), Qt::LeftButton);

        auto* details = child<QListWidget>(dialog, "lstUpdateInfo");
        QCOMPARE(details->count(), 3);
        QCOMPARE(details->item(0)->text(), QStringLiteral("250120001期数据更新成功！"));
        QCOMPARE(details->item(2)->text(), QStringLiteral("更新20250121数据出现错误，更新失败！"));
        QCOMPARE(dialogs.shown, (std::vector<Shown>{{"information", std::string(cf::app::kDrawUpdateDone)}}));
        QCOMPARE(db.ResultOf("250120002"), std::string("890"));
        QCOMPARE(db.ResultOf("250120001"), std::string());  // only the newest draw is kept
        QVERIFY(child<QPushButton>(dialog, "btnUpdate")->isEnabled());

        QTest::mouseClick(child<QPushButton>(dialog, "btnClose"), Qt::LeftButton);
        QVERIFY(cf::app::readKey(config, cf::app::config::kKeepData));
        QCOMPARE(cf::app::readKey(config, cf::app::config::kTopData), std::string("1"));
    }

    // "停止更新" is heard while the update runs: no day is fetched after it,
    // and the history is still reloaded.
    void stopEndsTheUpdate() {
        Home h;
        auto& [home, folder, config, db, dialogs, server] = h;
        cf::ui::TfrmDataUpdate dialog(db, config, folder, dialogs);
        dialog.show();
        child<QDateEdit>(dialog, "dtpBegin")->setDate(QDate(2025, 1, 1));
        child<QDateEdit>(dialog, "dtpEnd")->setDate(QDate(2025, 1, 31));
        auto* stop = child<QPushButton>(dialog, "btnStop");
        QTimer::singleShot(0, stop, [stop] {
            QVERIFY(stop->isEnabled());
            QTest::mouseClick(stop, Qt::LeftButton);
        });
        QTest::mouseClick(child<QPushButton>(dialog, "btnUpdate"), Qt::LeftButton);
        QCOMPARE(child<QListWidget>(dialog, "lstUpdateInfo")->count(), 0);
        QCOMPARE(dialogs.shown, (std::vector<Shown>{{"information", std::string(cf::app::kDrawUpdateDone)}}));
        QVERIFY(!stop->isEnabled());
    }

    // "彩票玩法更新" fetches the rules through the download window, which
    // stays on top without blocking, and runs them.
    void gameRuleUpdateDownloadsAndRunsTheRules() {
        Home h;
        auto& [home, folder, config, db, dialogs, server] = h;
        server.serve("/data/jxssc/LotRule.sql", "UPDATE LotteryInfo SET LotteryName='新名' WHERE LotteryID=1\r\n");
        cf::ui::TfrmDataUpdate dialog(db, config, folder, dialogs);
        dialog.show();
        bool sawWindow = false;
        QTimer::singleShot(0, &dialog, [&] {
            auto* window = dialog.findChild<QDialog*>("frmDownLoad");
            sawWindow = window && window->isVisible() && !window->isModal() &&
                        window->windowTitle() == QStringLiteral("文件下载");
        });
        QTest::mouseClick(child<QPushButton>(dialog, "btnGameRule"), Qt::LeftButton);
        QCOMPARE(dialogs.shown, (std::vector<Shown>{{"information", std::string(cf::app::kGameRuleDone)}}));
        QVERIFY(!std::filesystem::exists(folder.path("~team.sql")));
        QVERIFY2(sawWindow, "the download window shows while the rules arrive");
    }

    // "取消(&C)" stops a download: it fails, no file is left and no
    // connection message follows.
    void cancellingTheDownloadWindowStopsTheTransfer() {
        cf::test::TempDir home;
        cf::test::FakeDialogs dialogs;
        cf::test::FeedServer server;
        server.serve("/big.bin", std::string(8 << 20, 'x'));
        cf::ui::TfrmDownLoad window;
        QTimer::singleShot(0, &window, [&window] { click(window, "btnCancel"); });
        const cf::online::HttpClient client(cf::online::ProxySettings{cf::online::ProxySettings::Mode::None, {}, {}});
        QVERIFY(!cf::app::downloadFile(client, server.base() + "big.bin", home / "big.bin", &window, dialogs, true));
        QVERIFY(!std::filesystem::exists(home / "big.bin"));
        QVERIFY(dialogs.shown.empty());
        QVERIFY(!window.isVisible());
    }
};

QTEST_MAIN(DrawUpdateDialogTest)
#include "draw_update_dialog_test.moc"
