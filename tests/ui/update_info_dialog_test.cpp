// The update dialog and the manual update check of the main window against a
// local server offering a newer version, or the same one; the services the
// window starts once shown.

#include <QDesktopServices>
#include <QLabel>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QTextBrowser>
#include <QTimer>
#include <QToolButton>
#include <QtTest>

#include <functional>
#include <memory>

#include "app/config_keys.h"
#include "app/online_config.h"
#include "app/update_check.h"
#include "base/gbk.h"
#include "online/feed_server.h"
#include "support/main_window_program.h"
#include "support/qt_find.h"
#include "support/temp_dir.h"
#include "ui/ad_image.h"
#include "ui/broadcast_window.h"
#include "ui/msn_tip_window.h"
#include "ui/update_info_dialog.h"

namespace {

using cf::test::child;
using cf::test::click;
using Shown = cf::test::FakeDialogs::Shown;

const std::string kUpdatePath = "/" + std::string(cf::app::kUpdatePath);

// A program folder whose configuration names the local server.
struct Home {
    cf::test::TempDir home;
    cf::test::FeedServer server;
    Home() {
        configure(cf::app::config::kServerBase, server.base());
        configure(cf::app::config::kNotUseProxy, true);
    }
    template <typename Key, typename Value>
    void configure(const Key& key, const Value& value) {
        cf::base::TExtIniFile config(home / "sschmx.ini");
        const auto written = config.update([&](cf::base::TExtIniFile& edited) { cf::app::setKey(edited, key, value); });
        if (!written) qFatal("%s", written.message().c_str());
    }
    void offer(const std::string& version) {
        server.serve(kUpdatePath, "version=" + version + ";url=" + server.base() + "setup.bin;Info=" + server.base() +
                                      "notes.txt;");
        server.serve("/notes.txt", cf::base::utf8ToGbk("新增功能"));  // the server's texts are GBK
    }
};

QWidget* namedWindow(const char* name) {
    for (auto* window : QApplication::topLevelWidgets())
        if (window->objectName() == QLatin1String(name)) return window;
    return nullptr;
}

bool contains(const std::vector<std::string>& paths, const std::string& path) {
    return std::find(paths.begin(), paths.end(), path) != paths.end();
}

// Runs `act` on the modal dialog of type T as soon as one opens (answers
// from a worker open it some time after the step that asked).
template <typename T>
void whenModalOpens(std::function<void(T&)> act) {
    auto* poll = new QTimer;
    QObject::connect(poll, &QTimer::timeout, [poll, act] {
        auto* dialog = qobject_cast<T*>(QApplication::activeModalWidget());
        if (!dialog) return;
        poll->stop();
        poll->deleteLater();
        act(*dialog);
    });
    poll->start(20);
}

}  // namespace

class UpdateInfoDialogTest : public QObject {
    Q_OBJECT
public slots:
    void openUrl(const QUrl& url) { opened.push_back(url.toString()); }

private slots:
    // The texts, the notes fetched while it is open, and the two answers
    // (Escape counts as "取  消").
    void showsTheOfferAndAnswersOneOrTwo() {
        Home h;
        h.offer("1.1");
        cf::base::TExtIniFile config(h.home / "sschmx.ini");
        for (const char* button : {"btnUpgrade", "btnCancel", ""}) {
            cf::ui::Tfrm_UpdateInfo dialog(config, "1.1", h.server.base() + "notes.txt");
            QCOMPARE(child<QLabel>(dialog, "lblHeading")->text(), QStringLiteral("时时彩衡码星(后三位)更新说明"));
            QCOMPARE(child<QLabel>(dialog, "lblText")->text(),
                     QStringLiteral("目前的最新版本是 V1.1, 您是否需要立即升级？\r\n\r\n注意：软件升级前会自动关闭当前软件。"));
            QCOMPARE(child<QPushButton>(dialog, "btnUpgrade")->text(), QStringLiteral("升  级"));
            QCOMPARE(child<QPushButton>(dialog, "btnCancel")->text(), QStringLiteral("取  消"));
            auto* notes = child<QPlainTextEdit>(dialog, "memNotes");
            QVERIFY(notes->isReadOnly());
            dialog.show();
            QTRY_COMPARE(notes->toPlainText(), QStringLiteral("新增功能"));
            if (*button)
                click(dialog, button);
            else
                QTest::keyClick(&dialog, Qt::Key_Escape);
            QCOMPARE(dialog.result(), std::string(button) == "btnUpgrade" ? 1 : 2);
        }
    }

    void missingNotesSayTheDownloadFailed() {
        Home h;
        cf::base::TExtIniFile config(h.home / "sschmx.ini");
        cf::ui::Tfrm_UpdateInfo dialog(config, "1.1", h.server.base() + "missing.txt");
        QTRY_COMPARE(child<QPlainTextEdit>(dialog, "memNotes")->toPlainText(), QStringLiteral("更新说明下载失败。"));
    }

    // "软件在线升级": a newer version opens the dialog; cancelling it leaves the
    // program as it was.
    void manualCheckOffersANewerVersion() {
        Home h;
        h.offer("1.1");
        cf::test::MainWindowProgram program(h.home.path());
        bool opened = false;
        whenModalOpens<cf::ui::Tfrm_UpdateInfo>([&](cf::ui::Tfrm_UpdateInfo& dialog) {
            opened = true;
            QCOMPARE(child<QLabel>(dialog, "lblText")->text().left(14), QStringLiteral("目前的最新版本是 V1.1,"));
            click(dialog, "btnCancel");
        });
        program.window->command(QStringLiteral("软件在线升级"))->trigger();
        QTRY_VERIFY(opened);
        QVERIFY(program.window->isVisible());
        QVERIFY(program.dialogs.shown.empty());
    }

    // "升  级" hands the new program's address to the configured updater and
    // ends the program; nothing downloaded runs.
    void upgradeRunsTheConfiguredUpdaterAndCloses() {
        Home h;
        h.offer("1.1");
        const auto updater = h.home / "updater.sh";
        const auto received = h.home / "arguments.txt";
        cf::test::writeBytes(updater, "#!/bin/sh\necho \"$@\" > '" + received.string() + "'\n");
        std::filesystem::permissions(updater, std::filesystem::perms::owner_all);
        cf::base::TExtIniFile config(h.home / "sschmx.ini");
        QVERIFY(cf::app::writeKey(config, cf::app::config::kUpdaterCommand, updater.string()));
        cf::test::MainWindowProgram program(h.home.path());
        whenModalOpens<cf::ui::Tfrm_UpdateInfo>([](cf::ui::Tfrm_UpdateInfo& dialog) { click(dialog, "btnUpgrade"); });
        program.window->command(QStringLiteral("软件在线升级"))->trigger();
        QTRY_VERIFY(!program.window->isVisible());
        QVERIFY(program.dialogs.shown.empty());  // no closing question once the updater runs
        QTRY_VERIFY(std::filesystem::exists(received) && !cf::test::readBytes(received).empty());
        const std::string arguments = cf::test::readBytes(received);
        QVERIFY(arguments.find(" " + h.server.base() + "setup.bin 时时彩衡码星(后三位) 1") != std::string::npos);
    }

    // Without an updater the browser gets the address and the program goes on.
    void upgradeWithoutAnUpdaterOpensTheAddress() {
        Home h;
        h.offer("1.1");
        cf::test::MainWindowProgram program(h.home.path());
        whenModalOpens<cf::ui::Tfrm_UpdateInfo>([](cf::ui::Tfrm_UpdateInfo& dialog) { click(dialog, "btnUpgrade"); });
        QDesktopServices::setUrlHandler("http", this, "openUrl");
        program.window->command(QStringLiteral("软件在线升级"))->trigger();
        QTRY_COMPARE(opened, QStringList{QString::fromStdString(h.server.base() + "setup.bin")});
        QDesktopServices::unsetUrlHandler("http");
        QVERIFY(program.window->isVisible());
    }

    void manualCheckSaysTheProgramIsUpToDate() {
        Home h;
        h.offer("1.05");
        cf::test::MainWindowProgram program(h.home.path());
        program.window->command(QStringLiteral("软件在线升级"))->trigger();
        QTRY_COMPARE(program.dialogs.shown, (std::vector<Shown>{{"information", "您已经是最新的版本，不用升级。"}}));
        QTRY_VERIFY(!child<QProgressBar>(*program.window, "pbOnline")->isVisible());
    }

    // Without a server every service stays silent: past the delays of the
    // checks, the messages and the advertisement nothing has shown.
    void withoutAServerNothingShowsAtStart() {
        cf::test::TempDir home;
        cf::test::MainWindowProgram program(home.path());
        QTest::qWait(static_cast<int>(std::chrono::milliseconds(cf::app::kAtStartCheckDelay).count()) + 1000);
        QVERIFY(program.dialogs.shown.empty());
        QVERIFY(!namedWindow("frmMsnTip"));
        QVERIFY(!namedWindow("frmBroadcast"));
        auto* ad = program.window->findChild<cf::ui::TAdImage*>();
        QVERIFY(ad);
        QVERIFY(ad->pixmap().isNull());
        QVERIFY(QApplication::activeModalWidget() == nullptr);
        // Asked for, the check says why it cannot run.
        program.window->command(QStringLiteral("软件在线升级"))->trigger();
        QCOMPARE(program.dialogs.shown,
                 (std::vector<Shown>{{"information", cf::app::noServerMessage(cf::app::kUpdateCheckWork)}}));
    }

    // With a server the window, once shown, opens the broadcast page, asks
    // for the messages and opens the tip window, and the check at start stays
    // quiet about an up-to-date program.
    void atStartTheMessagesArriveAndTheCheckStaysQuiet() {
        Home h;
        h.offer("1.05");
        h.server.serve("/data/Soft/SoftPopMessage.asp", "News|Version 1.05 is out|http://tips.test/1");
        h.server.serve("/news.htm", "<html><body><p>System news</p></body></html>");
        h.configure(cf::app::config::kBroadcastPage, "news.htm");
        cf::test::MainWindowProgram program(h.home.path());
        const auto broadcast = [] { return qobject_cast<cf::ui::TfrmBroadcast*>(namedWindow("frmBroadcast")); };
        QTRY_VERIFY_WITH_TIMEOUT(broadcast() && broadcast()->isVisible(), 6000);
        QCOMPARE(child<QTextBrowser>(*broadcast(), "wbBroadcast")->toPlainText(), QStringLiteral("System news"));
        QCOMPARE(program.config.readString("Broadcast", "LastShowDate", ""), "2009-01-20");
        const auto tipWindow = [] {
            cf::ui::TfrmMsnTip* found = nullptr;
            for (auto* window : QApplication::topLevelWidgets())
                if (auto* tip = qobject_cast<cf::ui::TfrmMsnTip*>(window)) found = tip;
            return found;
        };
        QTRY_VERIFY_WITH_TIMEOUT(tipWindow() && tipWindow()->isVisible(), 8000);
        QCOMPARE(child<QLabel>(*tipWindow(), "lblText")->text(), QStringLiteral("Version 1.05 is out"));
        // The message stays in the links panel, which its heading folds away.
        auto* links = child<QLabel>(*program.window, "lblLinks");
        QCOMPARE(links->text(), QStringLiteral("<a href=\"http://tips.test/1\">News</a><br>"));
        QVERIFY(links->isVisible());
        QTest::mouseClick(child<QToolButton>(*program.window, "btnLinks"), Qt::LeftButton);
        QVERIFY(!links->isVisible());
        QTRY_VERIFY(contains(h.server.requested(), kUpdatePath));
        QTest::qWait(500);
        QVERIFY(program.dialogs.shown.empty());
    }

    // Closing the window while the server still holds the answer back ends at
    // once, and the late answer shows nothing.
    void closingDuringACheckNeitherWaitsNorShows() {
        Home h;
        h.server.serveSlowly(kUpdatePath, "version=1.1;", std::chrono::seconds(30));
        auto program = std::make_unique<cf::test::MainWindowProgram>(h.home.path());
        program->window->command(QStringLiteral("软件在线升级"))->trigger();
        QTest::qWait(200);
        QVERIFY(child<QProgressBar>(*program->window, "pbOnline")->isVisible());
        QElapsedTimer closing;
        closing.start();
        program.reset();
        QVERIFY(closing.elapsed() < 3000);
    }

private:
    QStringList opened;
};

QTEST_MAIN(UpdateInfoDialogTest)
#include "update_info_dialog_test.moc"
