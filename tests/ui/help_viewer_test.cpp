// The program's own help window, shown when no browser starts.

#include <QPointer>
#include <QUrl>
#include <QtTest>

#include "support/temp_dir.h"
#include "ui/help_viewer.h"
#include "ui/qt_text.h"

class HelpViewerTest : public QObject {
    Q_OBJECT
private slots:
    void escClosesTheHelpWindowOtherKeysDoNot() {
        cf::test::TempDir dir;
        // Writes a minimal page into the temporary folder and shows it as a local file URL.
        cf::test::writeBytes(dir / "101.htm", "<html><body><p>help</p></body></html>");
        QPointer<QWidget> window = cf::ui::showInHelpWindow(QUrl::fromLocalFile(cf::ui::qpath(dir / "101.htm")), nullptr);
        QVERIFY(window);
        QVERIFY(QTest::qWaitForWindowExposed(window));
        QVERIFY(window->isWindow());
        QTest::keyClick(window, Qt::Key_Down);
        // Neither Down nor Shift+Escape closes the window.
        QTest::keyClick(window, Qt::Key_Escape, Qt::ShiftModifier);
        QVERIFY(window && window->isVisible());
        QTest::keyClick(window, Qt::Key_Escape);
        // A plain Escape closes and deletes the window; the QPointer turns null only after
        // deletion, which QTRY_VERIFY waits for.
        QTRY_VERIFY(window.isNull());  // closed and freed
    }
};

QTEST_MAIN(HelpViewerTest)
#include "help_viewer_test.moc"
