// The main workflows on a program folder that cannot be written: start,
// open a plan, bet, filter, save the plan, "系统设置" OK and close each tell
// the user what failed, and the program goes on to the end.
//
// How the writes fail: the tests run as root, for whom file permissions do
// not stop a write, and a read-only bind mount needs a private mount
// namespace (CAP_SYS_ADMIN), which a plain container does not grant. So the
// workflows run in a child process whose file size limit (RLIMIT_FSIZE) is 0
// with SIGXFSZ ignored: every write of a byte to a file fails with EFBIG, as
// on a full disk, while reading, creating folders and removing files still
// work. The parent fills the program folder before the limit is set, waits
// for the child and fails when the child ends by a signal (an exception that
// reaches a Qt slot ends in std::terminate, that is SIGABRT). Output of the
// child reaches a pipe (ctest) or terminal; redirected to a file it is lost.

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QCheckBox>
#include <QDialog>
#include <QPushButton>
#include <QtTest>

#include <csignal>
#include <cstdio>
#include <functional>

#include "base/text_file.h"
#include "support/main_window_program.h"
#include "support/temp_dir.h"
#include "ui/chip_code_frame.h"
#include "ui/common_filter_widget.h"
#include "ui/qt_text.h"

namespace {

using Shown = cf::test::FakeDialogs::Shown;

std::string plan(const char* hundreds, const char* tens, const char* ones) {
    return std::string("[投注信息]\r\n投注期号=090120001\r\n[投注号码]\r\n第一位(百)=") + hundreds +
           "\r\n第二位(十)=" + tens + "\r\n第三位(个)=" + ones + "\r\n[投注类型]\r\n类型=0\r\n[容错]\r\n总容错=N\r\n";
}

constexpr const char* kConfig = "[SYSTEM]\r\nCurLotteryID=1\r\n";

// Run in the parent, while writes still work.
void fillProgramFolder(const std::filesystem::path& home) {
    if (!cf::base::writeTextFile(home / "sschmx.ini", kConfig) ||
        !cf::base::writeTextFile(home / "~Temp.3dp", plan("1 2", "3", "4 5")) ||
        !cf::base::writeTextFile(home / "saved.3dp", plan("0", "1", "2"))) {
        std::fprintf(stderr, "cannot fill the program folder\n");
        std::exit(1);
    }
}

bool mentions(const Shown& shown, const char* text) { return shown.text.find(text) != std::string::npos; }

}  // namespace

class ReadOnlyFolderTest : public QObject {
    Q_OBJECT
public:
    explicit ReadOnlyFolderTest(std::filesystem::path home) : home_(std::move(home)) {}

private:
    std::filesystem::path home_;
    std::unique_ptr<cf::test::MainWindowProgram> p_;

    // What the step showed.
    std::vector<Shown> shownBy(const std::function<void()>& step) {
        const size_t before = p_->dialogs.shown.size();
        step();
        return {p_->dialogs.shown.begin() + static_cast<std::ptrdiff_t>(before), p_->dialogs.shown.end()};
    }
    void trigger(const char* command) {
        auto* action = p_->window->command(QString::fromUtf8(command));
        QVERIFY2(action, command);
        action->trigger();
    }

private slots:
    void writesReallyFail() {
        QVERIFY(!cf::base::writeTextFile(home_ / "probe.txt", "x"));
        QVERIFY(!std::filesystem::exists(home_ / "probe.txt"));
    }

    void everyWorkflowShowsWhatFailedAndGoesOn() {
        // Start reads the folder and writes nothing.
        p_ = std::make_unique<cf::test::MainWindowProgram>(home_);
        QCOMPARE(p_->dialogs.shown.size(), size_t{0});
        QCOMPARE(p_->window->selector()->selections()[0], std::string("12"));

        // Opening a file remembers its type in the configuration.
        p_->dialogs.files.push_back(cf::app::FileDialogAnswer{home_ / "saved.3dp", 0});
        auto shown = shownBy([&] { trigger("调出投注方案"); });
        QCOMPARE(shown.size(), size_t{1});
        QCOMPARE(QString::fromStdString(shown[0].kind), QStringLiteral("error"));
        QVERIFY(mentions(shown[0], "sschmx.ini"));
        QCOMPARE(p_->window->selector()->selections()[0], std::string("0"));

        shown = shownBy([&] { trigger("投注"); });
        QCOMPARE(shown.size(), size_t{1});
        QVERIFY(mentions(shown[0], "~CurTZ.3d"));

        p_->window->commonFilter()->findChild<QCheckBox*>("chk1")->setChecked(true);
        shown = shownBy([&] { trigger("过滤"); });
        QCOMPARE(shown.size(), size_t{1});

        p_->dialogs.files.push_back(cf::app::FileDialogAnswer{home_ / "mine.3dp", 0});
        shown = shownBy([&] { trigger("保存投注方案"); });
        QCOMPARE(shown, (std::vector<Shown>{{"information", "保存投注方案失败，请检查设置条件是否正确！"}}));
        QVERIFY(!std::filesystem::exists(home_ / "mine.3dp"));

        bool stayedOpen = false;
        shown = shownBy([&] {
            QTimer::singleShot(0, [&] {
                auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
                QVERIFY(dialog);
                dialog->findChild<QPushButton*>("btnOK")->click();
                stayedOpen = dialog->isVisible();
                dialog->findChild<QPushButton*>("btnCancel")->click();
            });
            trigger("系统设置");
        });
        QVERIFY(stayedOpen);
        QCOMPARE(shown.size(), size_t{1});
        QCOMPARE(QString::fromStdString(shown[0].kind), QStringLiteral("error"));
        QVERIFY(mentions(shown[0], "sschmx.ini"));

        p_->dialogs.answers.push_back(true);
        shown = shownBy([&] { QVERIFY(p_->window->close()); });
        QCOMPARE(shown.size(), size_t{3});
        QCOMPARE(shown[0], (Shown{"question", "真的要退出系统吗?"}));
        QVERIFY(mentions(shown[1], "sschmx.ini"));
        QVERIFY(mentions(shown[2], "~Temp.3dp"));
        p_.reset();
        QCOMPARE(cf::base::readTextFile(home_ / "sschmx.ini"), std::optional<std::string>(kConfig));
    }
};

int main(int argc, char** argv) {
    cf::test::TempDir home;
    fillProgramFolder(home.path());
    std::fflush(nullptr);
    const pid_t child = fork();
    if (child < 0) return 1;
    if (child == 0) {
        const rlimit noBytes{0, 0};
        std::signal(SIGXFSZ, SIG_IGN);
        if (setrlimit(RLIMIT_FSIZE, &noBytes) != 0) _exit(1);
        int failed = 1;
        {
            QApplication app(argc, argv);
            ReadOnlyFolderTest test(home.path());
            failed = QTest::qExec(&test, argc, argv);
        }
        std::fflush(nullptr);
        _exit(failed);  // the parent removes the folder
    }
    int status = 0;
    if (waitpid(child, &status, 0) != child) return 1;
    if (WIFSIGNALED(status)) {
        std::fprintf(stderr, "FAIL: the workflows ended by signal %d\n", WTERMSIG(status));
        return 1;
    }
    return WEXITSTATUS(status);
}

#include "read_only_folder_test.moc"
