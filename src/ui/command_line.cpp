/*
 * Parses argv with QCommandLineParser before any QApplication exists. It knows the help option, an
 * optional --home and Qt's own options, which are registered hidden so they parse without
 * complaint and stay in argv for the application. Help goes to `out` with status 0, a parse error
 * or stray argument goes to `err` with status 2, and otherwise only home is returned.
 */
#include "ui/command_line.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QStringList>

#include <ostream>

#include "ui/qt_text.h"

namespace cf::ui {

namespace {

constexpr int kUsageError = 2;

// The options QGuiApplication and QApplication take for themselves.
constexpr const char* kQtValueOptions[] = {"platform", "platformpluginpath", "platformtheme", "plugin",
                                           "qmljsdebugger", "qwindowgeometry", "qwindowicon", "qwindowtitle",
                                           "session", "display", "geometry", "style", "stylesheet"};
constexpr const char* kQtFlags[] = {"reverse", "widgetcount", "nograb", "dograb"};

// Value options take one argument, as in -style fusion, while flags take none. HiddenFromHelp
// keeps both out of the usage text.
void addQtOptions(QCommandLineParser& parser) {
    for (const char* name : kQtValueOptions) {
        QCommandLineOption option(QString::fromLatin1(name), QString(), QStringLiteral("value"));
        option.setFlags(QCommandLineOption::HiddenFromHelp);
        parser.addOption(option);
    }
    for (const char* name : kQtFlags) {
        QCommandLineOption option(QString::fromLatin1(name));
        option.setFlags(QCommandLineOption::HiddenFromHelp);
        parser.addOption(option);
    }
}

// Qt names the program by the application's first argument, or by
// "<executable_name>" before there is an application.
std::string usageText(const QCommandLineParser& parser, std::string_view program) {
    QString text = parser.helpText();
    const QString named = QCoreApplication::instance() != nullptr ? QCoreApplication::arguments().constFirst()
                                                                  : QStringLiteral("<executable_name>");
    // Only the first occurrence is replaced with the caller's program name.
    if (const qsizetype at = text.indexOf(named); at >= 0) text.replace(at, named.size(), qs(program));
    return utf8(text);
}

}  // namespace

ProgramArguments readProgramArguments(int argc, const char* const* argv, const ProgramUsage& usage,
                                      std::ostream& out, std::ostream& err) {
    QStringList arguments;
    // Decoded with the system locale's 8-bit encoding.
    for (int i = 0; i < argc; ++i) arguments << QString::fromLocal8Bit(argv[i]);

    QCommandLineParser parser;
    // "-platform offscreen", as Qt's own options are written.
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    parser.setApplicationDescription(qs(usage.description));
    const QCommandLineOption help = parser.addHelpOption();
    const QCommandLineOption home(QStringLiteral("home"),
                                  QStringLiteral("Program folder (working files, configuration, data)."),
                                  QStringLiteral("DIR"));
    if (usage.homeOption) parser.addOption(home);
    addQtOptions(parser);

    // Prints the reason and a hint to `err`, and yields status 2 with no home.
    const auto wrong = [&](const QString& why) {
        err << usage.program << ": " << utf8(why) << "\n"
            << "Try '" << usage.program << " --help' for more information.\n";
        return ProgramArguments{kUsageError, std::nullopt};
    };
    if (!parser.parse(arguments)) return wrong(parser.errorText());
    // Both help spellings print the same usage and end with status 0.
    if (parser.isSet(help) || parser.isSet(QStringLiteral("help-all"))) {
        out << usageText(parser, usage.program);
        return {0, std::nullopt};
    }
    // Only the first stray argument is named in the message.
    if (!parser.positionalArguments().isEmpty())
        return wrong(QStringLiteral("Unexpected argument '%1'.").arg(parser.positionalArguments().constFirst()));
    ProgramArguments read;
    // --home is only registered when the program offers it, so elsewhere it fails to parse as an
    // unknown option.
    if (usage.homeOption && parser.isSet(home)) read.home = parser.value(home).toStdString();
    return read;
}

}  // namespace cf::ui
