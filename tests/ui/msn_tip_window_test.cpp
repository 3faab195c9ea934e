// The message tip window going through three messages and freeing itself
// after the last; a click on the text opens the link and closes the message;
// dragging its picture moves it.

#include <QDesktopServices>
#include <QLabel>
#include <QMouseEvent>
#include <QPointer>
#include <QPushButton>
#include <QtTest>

#include "support/qt_find.h"
#include "ui/msn_tip_window.h"

using cf::test::child;
using cf::test::click;

namespace {

// Checks the message tip window, which shows a list of messages one at a time, slides each into
// the bottom right corner of the work area and deletes itself after the last one. Advancing
// happens through btnClose, through a click on the text (which also opens the link) or through
// btnLink. Each test builds the window on the heap and tracks it with a QPointer, since the window
// frees itself. Links are captured by routing "http" URLs to the test's openUrl slot, and mouse
// events are sent directly to the picture to check dragging.
const cf::online::MessageList kMessages{{"一", "第一条", "http://tips.test/1"},
                                        {"二", "第二条", "http://tips.test/2"},
                                        {"三", "第三条", "http://tips.test/3"}};
constexpr std::chrono::milliseconds kShortInterval{50};

}  // namespace

class MsnTipWindowTest : public QObject {
    Q_OBJECT
public slots:
    // QDesktopServices invokes the handler by method name, so this has to be a slot; it records
    // each opened URL in order.
    void openUrl(const QUrl& url) { opened.push_back(url.toString()); }

private slots:
    void showsEachMessageInTurnThenFreesItself() {
        QPointer<cf::ui::TfrmMsnTip> tip = new cf::ui::TfrmMsnTip(kMessages, kShortInterval);
        QCOMPARE(tip->windowTitle(), QStringLiteral("衡码星消息"));
        QVERIFY(!tip->parentWidget());
        QVERIFY(tip->windowFlags() & Qt::WindowStaysOnTopHint);
        QVERIFY(tip->windowFlags() & Qt::FramelessWindowHint);
        // A top-level window without a parent that does not keep the application running when it
        // closes.
        QVERIFY(!tip->testAttribute(Qt::WA_QuitOnClose));
        tip->start();
        for (const auto& message : kMessages) {
            // QTRY polls until the next message is visible, because each one appears after the
            // interval rather than immediately.
            QTRY_VERIFY(tip->isVisible() &&
                        child<QLabel>(*tip, "lblCaption")->text() == QString::fromStdString(message.caption));
            QCOMPARE(child<QLabel>(*tip, "lblText")->text(), QString::fromStdString(message.text));
            QCOMPARE(child<QLabel>(*tip, "lblText")->toolTip(), QStringLiteral("点击查看详情"));
            QCOMPARE(child<QPushButton>(*tip, "btnLink")->toolTip(), QString::fromStdString(message.link));
            // It rises into the bottom right corner of the work area.
            const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
            // Final position: x is work-area width minus window width minus 8, y is height minus
            // window height minus 30, offset from the work area's top-left; for example, a
            // 1920x1040 area and a 250x150 window give (1662, 860).
            QTRY_COMPARE(tip->pos(), screen.topLeft() + QPoint(screen.width() - tip->width() - 8,
                                                                screen.height() - tip->height() - 30));
            click(*tip, "btnClose");
        }
        QTRY_VERIFY(tip.isNull());
    }

    void clickingTheTextOpensTheLinkAndMovesOn() {
        QPointer<cf::ui::TfrmMsnTip> tip = new cf::ui::TfrmMsnTip({kMessages[0], kMessages[1]}, kShortInterval);
        tip->start();
        // The handler is registered after start but before the click, so the first link reaches
        // openUrl.
        QDesktopServices::setUrlHandler("http", this, "openUrl");
        QTest::mouseClick(child<QLabel>(*tip, "lblText"), Qt::LeftButton);
        QTRY_COMPARE(child<QLabel>(*tip, "lblCaption")->text(), QStringLiteral("二"));
        // On the last message btnLink opens its link and ends the list, which frees the window.
        QTest::mouseClick(child<QPushButton>(*tip, "btnLink"), Qt::LeftButton);
        QDesktopServices::unsetUrlHandler("http");
        QCOMPARE(opened, (QStringList{QStringLiteral("http://tips.test/1"), QStringLiteral("http://tips.test/2")}));
        QTRY_VERIFY(tip.isNull());
    }

    void draggingThePictureMovesTheWindow() {
        cf::ui::TfrmMsnTip tip(kMessages, kShortInterval);
        tip.start();
        auto* picture = child<QLabel>(tip, "imgTip");
        QTRY_VERIFY(tip.isVisible());
        QTest::qWait(300);  // the slide has ended
        const QPoint before = tip.pos();
        const QPoint grip = picture->mapToGlobal(QPoint(4, 4));
        // Pressing, moving by (-30, -40) with the button held, and releasing moves the window by
        // that same offset.
        sendMouse(picture, QEvent::MouseButtonPress, grip, Qt::LeftButton);
        sendMouse(picture, QEvent::MouseMove, grip + QPoint(-30, -40), Qt::LeftButton);
        sendMouse(picture, QEvent::MouseButtonRelease, grip + QPoint(-30, -40), Qt::NoButton);
        QCOMPARE(tip.pos(), before + QPoint(-30, -40));
        // A move without the button held leaves it where it is.
        sendMouse(picture, QEvent::MouseMove, grip, Qt::NoButton);
        QCOMPARE(tip.pos(), before + QPoint(-30, -40));
    }

private:
    static void sendMouse(QWidget* target, QEvent::Type type, const QPoint& global, Qt::MouseButtons held) {
        // Moves carry no button of their own; the buttons held come from the caller, and the
        // release passes none.
        const Qt::MouseButton button = type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton;
        QMouseEvent event(type, target->mapFromGlobal(global), global, button, held, Qt::NoModifier);
        // sendEvent delivers synchronously, so the position can be checked straight after the
        // call.
        QCoreApplication::sendEvent(target, &event);
    }

    QStringList opened;
};

QTEST_MAIN(MsnTipWindowTest)
#include "msn_tip_window_test.moc"
