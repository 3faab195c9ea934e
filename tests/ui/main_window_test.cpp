#include <QGroupBox>
#include <QtTest>

#include "ui/main_window.h"

class MainWindowTest : public QObject {
    Q_OBJECT
private slots:
    void showsTheCaptionAndTheThreeSteps() {
        cf::ui::MainWindow window(QStringLiteral("时时彩衡码星(后三位) 1.05"));
        window.show();
        QCOMPARE(window.windowTitle(), QStringLiteral("时时彩衡码星(后三位) 1.05"));
        QCOMPARE(window.betStep()->title(), QStringLiteral("① 设置投注方式并投注"));
        QCOMPARE(window.filterStep()->title(), QStringLiteral("② 设置过滤条件并过滤"));
        QCOMPARE(window.resultStep()->title(), QStringLiteral("③ 投注结果"));
        QVERIFY(window.betStep()->isVisible());
    }
};

QTEST_MAIN(MainWindowTest)
#include "main_window_test.moc"
