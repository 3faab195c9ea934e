/*
 * Drives TfrmProgress directly. setPosition(0) shows it as the active modal window and clears the
 * cancel flag. The cancel button or Escape sets that flag without hiding the window, pump() runs
 * queued events so a pending click can land, and the caller hides the window itself. The last test
 * reaches the same show and hide through the cf::app::Progress interface the window implements.
 */
#include <QApplication>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QtTest>

#include "ui/progress_window.h"

// Children are found by object name (btnCancel, lblText), so renaming them in the window breaks
// these tests.
class ProgressWindowTest : public QObject {
    Q_OBJECT

    static QPushButton* cancelButton(cf::ui::TfrmProgress& p) { return p.findChild<QPushButton*>("btnCancel"); }

private slots:
    void positionZeroShowsTheWindowModalAndClearsTheCancelFlag() {
        QWidget main;
        main.show();
        cf::ui::TfrmProgress p(&main);
        QCOMPARE(p.windowTitle(), QStringLiteral("进度条"));
        QVERIFY(!p.isVisible());
        p.setMaximum(200);
        p.setText("正在过滤……");
        p.setPosition(0);
        QVERIFY(p.isVisible());
        QCOMPARE(QApplication::activeModalWidget(), &p);
        QCOMPARE(p.findChild<QLabel*>("lblText")->text(), QStringLiteral("正在过滤……"));
        QCOMPARE(cancelButton(p)->text(), QStringLiteral("取消"));

        cancelButton(p)->click();
        QVERIFY(p.cancelled());
        // A later position leaves the cancel flag as it was; only going back to 0 clears it, as at
        // the start of a new run.
        p.setPosition(120);
        QVERIFY(p.cancelled());
        QCOMPARE(p.findChild<QProgressBar*>()->value(), 120);
        QCOMPARE(p.findChild<QProgressBar*>()->maximum(), 200);
        p.setPosition(0);
        QVERIFY(!p.cancelled());

        p.hide();
        QVERIFY(!p.isVisible());
        QCOMPARE(QApplication::activeModalWidget(), nullptr);
    }

    void pumpLetsAPendingCancelClickRun() {
        cf::ui::TfrmProgress p;
        p.setPosition(0);
        // Queued, the click waits in the event queue, so cancelled() is still false until pump()
        // processes it.
        QMetaObject::invokeMethod(cancelButton(p), &QPushButton::click, Qt::QueuedConnection);
        QVERIFY(!p.cancelled());
        p.pump();
        QVERIFY(p.cancelled());
    }

    void escapeCancelsAndTheOperationHidesTheWindow() {
        cf::ui::TfrmProgress p;
        p.setPosition(0);
        QTest::keyClick(&p, Qt::Key_Escape);
        QVERIFY(p.cancelled());
        QVERIFY(p.isVisible());
        p.hide();
        QVERIFY(!p.isVisible());
    }

    void worksThroughTheProgressInterface() {
        cf::ui::TfrmProgress window;
        cf::app::Progress& p = window;
        p.setPosition(0);
        QVERIFY(window.isVisible());
        p.hide();
        QVERIFY(!window.isVisible());
    }
};

QTEST_MAIN(ProgressWindowTest)
#include "progress_window_test.moc"
