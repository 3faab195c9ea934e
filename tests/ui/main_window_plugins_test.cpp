// The plug-in tab of the main window with the example plug-in: registered in
// the manager, a row at the next start, its own dialog, a filtering run, a
// saved and loaded filter settings file and its rows in the validation
// report; libraries that cannot serve never crash the program.

#include <QCheckBox>
#include <QLineEdit>
#include <QTableWidget>
#include <QtTest>

#include "base/text_file.h"
#include "support/main_window_program.h"
#include "support/qt_find.h"
#include "support/temp_dir.h"
#include "ui/bet_list_view.h"
#include "ui/chip_code_frame.h"
#include "ui/dll_flt_manage_dialog.h"
#include "ui/flt_validate_dialog.h"
#include "ui/main_window.h"

using namespace cf;

namespace {

// Registry section in the configuration file: the first test reads a plug-in's row back from it,
// and the second test writes rows into it directly before the window is made.
const char* const kSection = "过滤插件";

// Bets every code, ten digits at each of three positions, so each run starts from a known 1000 and
// later counts are measured against that number.
void betAllCodes(test::MainWindowProgram& p) {
    p.window->selector()->setSelections({"0123456789", "0123456789", "0123456789"});
    p.window->command(QStringLiteral("投注"))->trigger();
    QCOMPARE(p.window->betList()->rowCount(), 1000);
}

// Registers the library the way a user does: 添加, confirm, 确定.
void addInManager(test::MainWindowProgram& p, const std::filesystem::path& library) {
    // The answers must be queued before the command is triggered, because the manager runs inside
    // trigger() and only returns once it is closed. The file answer feeds 添加, and the true answer
    // accepts the confirmation that follows it.
    p.dialogs.files.push_back(app::FileDialogAnswer{library, 0});
    p.dialogs.answers.push_back(true);
    QString listed;
    test::onNextModal<ui::TfrmDllFltManage>([&listed](ui::TfrmDllFltManage& manager) {
        test::click(manager, "btnAdd");
        // Row 0, column 0 of the registry grid is the newly added entry; the name it shows comes
        // from the library.
        listed = test::child<QTableWidget>(manager, "sgrdDllFlt")->item(0, 0)->text();
        test::click(manager, "btnOK");
    });
    p.window->command(QStringLiteral("过滤插件管理"))->trigger();
    QCOMPARE(listed, QStringLiteral("示例插件"));
}

}  // namespace

class MainWindowPluginsTest : public QObject {
    Q_OBJECT
private slots:
    void examplePluginFromManagerToValidation() {
        test::TempDir home;
        // The library is placed under home's Com/Flt folder, which lets the registry store it as
        // the relative path checked below.
        const auto library = home / "Com/Flt/example_plugin.so";
        std::filesystem::create_directories(library.parent_path());
        std::filesystem::copy_file(CF_EXAMPLE_PLUGIN, library);
        {
            // This first program lives in its own scope, so it is destroyed before the second one
            // opens the same home and reads the registry it wrote.
            test::MainWindowProgram first(home.path());
            QVERIFY(!first.window->findChild<QCheckBox*>("chkDllFlt0"));
            addInManager(first, library);
            // The stored value is three fields joined by "&_&", and the last field is the library
            // path relative to home.
            QCOMPARE(first.config.readString(kSection, "示例插件", ""),
                     std::string("1.0&_&codefilter&_&Com/Flt/example_plugin.so"));
            // Rows follow the registry when the window is made.
            QVERIFY(!first.window->findChild<QCheckBox*>("chkDllFlt0"));
        }
        test::MainWindowProgram p(home.path());
        auto* tick = test::child<QCheckBox>(*p.window, "chkDllFlt0");
        QCOMPARE(tick->text(), QStringLiteral("示例插件"));
        QVERIFY(test::child<QPushButton>(*p.window, "btnDllFlt0")->toolTip().endsWith("example_plugin.so"));
        betAllCodes(p);

        // The plug-in's dialog proposes "D|4": every code holding a 4 goes.
        tick->setChecked(true);
        // No modal handler is queued here, so the text the row gets is whatever the plug-in itself
        // returns.
        test::child<QPushButton>(*p.window, "btnDllFlt0")->click();
        auto* text = test::child<QLineEdit>(*p.window, "edtDllFlt0");
        QCOMPARE(text->text(), QStringLiteral("D|4"));
        p.window->command(QStringLiteral("过滤"))->trigger();
        // 729 = 9 × 9 × 9, the codes with no 4 at any position, so 271 of the 1000 were removed.
        QCOMPARE(p.window->betList()->rowCount(), 729);

        const auto settings = home / "plugin.flt";
        p.dialogs.files.push_back(app::FileDialogAnswer{settings, 0});
        p.window->command(QStringLiteral("保存过滤设置"))->trigger();
        QVERIFY(base::readTextFile(settings).value().find("示例插件=D|4") != std::string::npos);
        tick->setChecked(false);
        // The text is cleared in the session model rather than in the widget, so the later check
        // on the edit box shows that loading refreshes the widget from the model.
        p.session.panel().plugins[0].text.clear();
        p.dialogs.files.push_back(app::FileDialogAnswer{settings, 0});
        p.window->command(QStringLiteral("调出过滤设置"))->trigger();
        QVERIFY(tick->isChecked());
        QCOMPARE(text->text(), QStringLiteral("D|4"));

        // The validation report carries the rows the plug-in's FltDebug filled.
        QVERIFY(p.config.writeString("frmFltValidate", "edtAChip", "145").ok());
        std::string report;
        test::onNextModal<ui::TfrmFltValidate>([&report](ui::TfrmFltValidate& window) {
            report = window.reportMarkup();
            window.reject();
        });
        p.window->command(QStringLiteral("单注校验"))->trigger();
        QVERIFY2(report.find("示例插件") != std::string::npos, report.c_str());
        QVERIFY2(report.find("D|4") != std::string::npos, report.c_str());
    }

    void unusableLibrariesNeverStopTheRun() {
        test::TempDir home;
        const auto broken = home / "Com/Flt/broken.so";
        std::filesystem::create_directories(broken.parent_path());
        QVERIFY(base::writeTextFile(broken, "not a library").ok());
        base::TExtIniFile config(home / "sschmx.ini");
        // The path is written with backslashes, yet the expected message below uses
        // broken.string(), so the stored path is matched to the file on disk.
        QVERIFY(config.writeString(kSection, "坏插件", "1&_&x&_&Com\\Flt\\broken.so").ok());
        // This row's path comes from the build macro as it stands, without the Com/Flt prefix.
        QVERIFY(config.writeString(kSection, "无执行", std::string("1&_&x&_&") + CF_NO_EXECUTE_PLUGIN).ok());
        test::MainWindowProgram p(home.path());
        betAllCodes(p);
        // Every loaded row is ticked and given D|0 directly in the model, with no dialog involved.
        for (auto& row : p.session.panel().plugins) {
            row.ticked = true;
            row.text = "D|0";
        }
        // The shown list is emptied first, so that index 0 below is the first message raised by
        // this run.
        p.dialogs.shown.clear();
        p.window->command(QStringLiteral("过滤"))->trigger();
        // The count stays at 1000, so no plug-in row removed anything even though every row was
        // ticked with a condition.
        QCOMPARE(p.window->betList()->rowCount(), 1000);
        QVERIFY(!p.dialogs.shown.empty());
        // The message is a fixed text, then CRLF, then the library's path.
        QCOMPARE(p.dialogs.shown[0].text, "过滤插件没有成功装入!\r\n" + broken.string());
    }
};

QTEST_MAIN(MainWindowPluginsTest)
#include "main_window_plugins_test.moc"
