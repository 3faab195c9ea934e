// The desktop programs read their command line before Qt needs a display:
// --help and a wrong option answer on a terminal without one.

#include <QCoreApplication>
#include <QProcess>
#include <QtTest>

#include <sstream>
#include <vector>

#include "ui/command_line.h"

namespace {

// Bundles what the parser returned with everything it wrote to each stream, so one case can check
// the status, the output and the errors together.
struct Read {
    cf::ui::ProgramArguments arguments;
    std::string out;
    std::string err;
};

// Puts a program path in front as argv[0], as a real launch does, so the parser meets the options
// from index 1 on. The three values passed are the program name used in the usage and error text,
// a one-line description, and whether --home is offered. Output goes to string streams rather than
// the terminal.
Read read(std::vector<const char*> argv, bool homeOption = true) {
    argv.insert(argv.begin(), "/opt/bin/codefilter");
    std::ostringstream out, err;
    // The two text fields start empty because the streams hold their full text only after the call
    // returns; they are filled just below.
    Read r{cf::ui::readProgramArguments(static_cast<int>(argv.size()), argv.data(),
                                        {"codefilter", "Bet filtering.", homeOption}, out, err),
           "", ""};
    r.out = out.str();
    r.err = err.str();
    return r;
}

}  // namespace

class CommandLineTest : public QObject {
    Q_OBJECT
private slots:
    // Every help spelling must give status 0 with usage on standard output alone. Every wrong
    // command line must give status 2 and the same two-line message on standard error alone.
    void helpAndWrongArgumentsEndTheProgram() {
        for (const char* help : {"--help", "-h", "--help-all"}) {
            const Read r = read({help});
            QCOMPARE(r.arguments.exitStatus, std::optional<int>(0));
            QVERIFY2(r.out.starts_with("Usage: codefilter [options]\nBet filtering.\n"), r.out.c_str());
            QVERIFY(r.out.find("--home <DIR>") != std::string::npos);
            QVERIFY2(r.out.find("platform") == std::string::npos, r.out.c_str());  // Qt's options stay out of sight
            QVERIFY(r.err.empty());
        }
        const struct {
            std::vector<const char*> argv;
            bool homeOption;
            const char* told;
        } wrong[] = {{{"--bogus"}, true, "Unknown option 'bogus'."},
                     {{"--home"}, true, "Missing value after '--home'."},
                     {{"--home", "/x"}, false, "Unknown option 'home'."},
                     {{"plan.3dp"}, true, "Unexpected argument 'plan.3dp'."}};
        for (const auto& w : wrong) {
            const Read r = read(w.argv, w.homeOption);
            QCOMPARE(r.arguments.exitStatus, std::optional<int>(2));
            QCOMPARE(QString::fromStdString(r.err),
                     QStringLiteral("codefilter: %1\nTry 'codefilter --help' for more information.\n").arg(w.told));
            QVERIFY(r.out.empty());
        }
    }

    // An empty command line gives no exit status, so the program goes on, and no home. Qt's own
    // options must pass beside --home, whether written with a separate value, with "=" or as a
    // plain flag.
    void theProgramRunsWithItsHomeAndQtsOwnOptions() {
        const Read none = read({});
        QVERIFY(!none.arguments.exitStatus);
        QVERIFY(!none.arguments.home);
        const Read r = read({"-platform", "offscreen", "--home", "/srv/cf", "-style=fusion", "-reverse"});
        QVERIFY2(!r.arguments.exitStatus, r.err.c_str());
        QCOMPARE(r.arguments.home, std::optional<std::filesystem::path>("/srv/cf"));
    }

    // The built programs, started without any display.
    void theProgramsAnswerHelpWithoutADisplay_data() {
        QTest::addColumn<QString>("program");
        QTest::newRow("codefilter") << QStringLiteral("codefilter");
        QTest::newRow("betplanner") << QStringLiteral("betplanner");
    }
    // Runs the built programs from the test's own folder with every display variable removed. Help
    // and a wrong option must still answer with their statuses, which shows the command line is
    // read before any display is needed. The 30-second wait keeps a hung child from stalling the
    // run.
    void theProgramsAnswerHelpWithoutADisplay() {
        QFETCH(QString, program);
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        for (const char* name : {"QT_QPA_PLATFORM", "DISPLAY", "WAYLAND_DISPLAY"}) environment.remove(name);
        const QString path = QCoreApplication::applicationDirPath() + "/" + program;
        for (const auto& [argument, status] : {std::pair{"--help", 0}, std::pair{"--no-such-option", 2}}) {
            QProcess child;
            child.setProcessEnvironment(environment);
            child.start(path, {QString::fromLatin1(argument)});
            QVERIFY2(child.waitForFinished(30000), qPrintable(path));
            QCOMPARE(child.exitStatus(), QProcess::NormalExit);
            QCOMPARE(child.exitCode(), status);
            const QString out = QString::fromUtf8(child.readAllStandardOutput());
            const QString err = QString::fromUtf8(child.readAllStandardError());
            // On success only the start of the usage is checked; the program name comes from the
            // data row.
            if (status == 0) QVERIFY2(out.startsWith("Usage: " + program + " [options]"), qPrintable(out + err));
            else QVERIFY2(err.contains("Unknown option 'no-such-option'"), qPrintable(err));
        }
    }
};

QTEST_GUILESS_MAIN(CommandLineTest)
#include "command_line_test.moc"
