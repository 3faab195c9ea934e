// The broadcast window: its shape and buttons, the page it shows, and its
// picture, which opens the home page when clicked and moves the window when
// dragged.

#include <QDesktopServices>
#include <QLabel>
#include <QMouseEvent>
#include <QPointer>
#include <QPushButton>
#include <QTextBrowser>
#include <QtTest>

#include "support/qt_find.h"
#include "ui/broadcast_window.h"

using cf::test::child;
using cf::test::click;

// The test object is registered as the "http" URL handler, so a click on the picture is recorded
// in opened and no browser is started.
class BroadcastWindowTest : public QObject {
    Q_OBJECT
public slots:
    // QDesktopServices calls this by its slot name, so it must stay a slot taking a const QUrl&.
    void openUrl(const QUrl& url) { opened.push_back(url.toString()); }

private slots:
    void showsThePageInARoundedBorderlessWindow() {
        // QPointer lets the test see the window being deleted after "btnClose". QTRY_VERIFY waits
        // for the deferred deletion, which is why the window is created with new.
        QPointer<cf::ui::TfrmBroadcast> window = new cf::ui::TfrmBroadcast("http://home.test/");
        // The first field becomes the document's base URL, so relative links such as "more.htm"
        // resolve against it. The third field is left empty here.
        window->open({"http://news.test/b.htm", "<p>新版本发布</p><a href=\"more.htm\">详情</a>", {}});
        QVERIFY(window->isVisible());
        QCOMPARE(window->objectName(), QStringLiteral("frmBroadcast"));
        QCOMPARE(window->windowTitle(), QStringLiteral("衡码星系统广播"));
        QVERIFY(window->windowFlags() & Qt::FramelessWindowHint);
        auto* browser = child<QTextBrowser>(*window, "wbBroadcast");
        QVERIFY(browser->toPlainText().startsWith(QStringLiteral("新版本发布")));
        QCOMPARE(browser->document()->baseUrl(), QUrl("http://news.test/b.htm"));
        // The corners are cut off; the middle of the edges is not.
        QVERIFY(!window->mask().contains(QPoint(0, 0)));
        QVERIFY(!window->mask().contains(QPoint(window->width() - 1, window->height() - 1)));
        QVERIFY(window->mask().contains(QPoint(window->width() / 2, 0)));
        // Opening again while the window is minimised brings it back to the normal state.
        click(*window, "btnMin");
        QVERIFY(window->isMinimized());
        window->open({"", "<p>again</p>", {}});
        QVERIFY(!window->isMinimized());
        click(*window, "btnClose");
        QTRY_VERIFY(window.isNull());
    }

    void thePictureOpensTheHomePageOrMovesTheWindow() {
        cf::ui::TfrmBroadcast window("http://home.test/");
        window.open({"", "", {}});
        auto* picture = child<QLabel>(window, "imgLogo");
        // The handler stays registered only for the two presses and is removed before the asserts.
        // This keeps it from catching URLs opened by later tests.
        QDesktopServices::setUrlHandler("http", this, "openUrl");
        const QPoint grip = picture->mapToGlobal(QPoint(3, 3));
        const QPoint before = window.pos();
        // A press and release at one point counts as a click and opens the home page. The drag of
        // (40, 25) opens nothing and moves the window by that same offset.
        press(picture, grip, grip);  // a click
        QCOMPARE(opened, QStringList{QStringLiteral("http://home.test/")});
        press(picture, grip, grip + QPoint(40, 25));  // a drag
        QDesktopServices::unsetUrlHandler("http");
        QCOMPARE(opened.size(), 1);
        QCOMPARE(window.pos(), before + QPoint(40, 25));
    }

private:
    // Sends press, optional move and release straight to the widget, with no real cursor. Points
    // are given in global coordinates and mapped to local ones. A move is sent only when the
    // points differ, so equal points take the click path.
    static void press(QWidget* target, const QPoint& from, const QPoint& to) {
        const auto send = [target](QEvent::Type type, const QPoint& at, Qt::MouseButton button, Qt::MouseButtons held) {
            QMouseEvent event(type, target->mapFromGlobal(at), at, button, held, Qt::NoModifier);
            QCoreApplication::sendEvent(target, &event);
        };
        send(QEvent::MouseButtonPress, from, Qt::LeftButton, Qt::LeftButton);
        if (from != to) send(QEvent::MouseMove, to, Qt::NoButton, Qt::LeftButton);
        send(QEvent::MouseButtonRelease, to, Qt::LeftButton, Qt::NoButton);
    }

    QStringList opened;
};

QTEST_MAIN(BroadcastWindowTest)
#include "broadcast_window_test.moc"
