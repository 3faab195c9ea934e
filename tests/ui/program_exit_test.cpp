// The whole desktop program started on a fresh folder and closed through
// "退出系统" and its question must end the process with status 0. The program
// runs in a child process of this test, so a crash on the way out (a window
// freed twice) shows as the child's status instead of killing the test.

#include <QAction>
#include <QApplication>
#include <QMessageBox>
#include <QProcess>
#include <QPushButton>
#include <QTimer>
#include <QtTest>

#include "support/temp_dir.h"
#include "ui/codefilter_program.h"
#include "ui/main_window.h"

namespace {

constexpr char kChildOption[] = "--run-program";

cf::ui::MainWindow* mainWindow() {
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* window = qobject_cast<cf::ui::MainWindow*>(w); window && window->isVisible()) return window;
    return nullptr;
}

// Answers "是" to the close question as soon as it shows.
void answerYesWhenAsked() {
    auto* poll = new QTimer(qApp);
    QObject::connect(poll, &QTimer::timeout, poll, [poll] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box) return;
        poll->stop();
        box->button(QMessageBox::Yes)->click();
    });
    poll->start(20);
}

// Chooses "退出系统" once the main window is up.
void exitThroughTheMenu() {
    QTimer::singleShot(200, qApp, [] {
        cf::ui::MainWindow* window = mainWindow();
        if (!window) QCoreApplication::exit(3);
        answerYesWhenAsked();
        window->command(QStringLiteral("退出系统"))->trigger();
    });
}

int runChild(int argc, char** argv, const char* home) {
    QApplication app(argc, argv);
    QTimer::singleShot(30000, qApp, [] { QCoreApplication::exit(4); });  // never hang the suite
    exitThroughTheMenu();
    return cf::ui::runCodefilter(app, std::filesystem::path(home));
}

}  // namespace

class ProgramExitTest : public QObject {
    Q_OBJECT
private slots:
    void exitsWithStatusZeroThroughTheExitCommand() {
        cf::test::TempDir home;
        QProcess child;
        child.setProcessChannelMode(QProcess::ForwardedChannels);
        child.start(QCoreApplication::applicationFilePath(),
                    {QString::fromLatin1(kChildOption), QString::fromStdString(home.path().string())});
        QVERIFY(child.waitForFinished(60000));
        QCOMPARE(child.exitStatus(), QProcess::NormalExit);
        QCOMPARE(child.exitCode(), 0);
    }
};

int main(int argc, char** argv) {
    if (argc == 3 && std::string_view(argv[1]) == kChildOption) return runChild(argc, argv, argv[2]);
    QApplication app(argc, argv);
    ProgramExitTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "program_exit_test.moc"
