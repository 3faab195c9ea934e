/*
 * Drives the settings dialog over a temporary program folder: each test builds the dialog on an
 * ini file, a program folder, the current program settings and recording fake dialogs. Widgets are
 * found by object name and clicked or filled as a user would. The outcome is then read three ways:
 * the file re-read from disk, the settings handed out through the applied signal or settings(),
 * and the messages the fake dialogs recorded. Each test makes its own Home, so no state passes
 * between tests.
 */
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QtTest>

#include "app/draw_update.h"
#include "support/fake_dialogs.h"
#include "support/temp_dir.h"
#include "ui/config_dialog.h"
#include "ui/qt_text.h"

using cf::ui::qs;

class ConfigDialogTest : public QObject {
    Q_OBJECT

    template <typename T>
    static T* child(QWidget& dialog, const char* name) {
        auto* widget = dialog.findChild<T*>(name);
        if (widget == nullptr) qFatal("no widget %s", name);
        return widget;
    }
    // Goes through QAbstractButton so the same helper clicks push buttons, check boxes and radio
    // buttons.
    static void click(QWidget& dialog, const char* name) { child<QAbstractButton>(dialog, name)->click(); }
    static QString text(QWidget& dialog, const char* name) { return child<QLineEdit>(dialog, name)->text(); }

    // A fresh program folder with its configuration file.
    struct Home {
        // Declared first because the members below are built from its path, and members are
        // initialised in declaration order.
        cf::test::TempDir dir;
        cf::base::ProgramFolder folder{dir.path()};
        // Only a path: the file is not created here. Tests that need contents write it, and the
        // cancel test relies on it still being absent afterwards.
        std::filesystem::path file = dir / "sschmx.ini";
        cf::test::FakeDialogs dialogs;
        // All three flags start true, so a single click on a matching check box must show up as
        // false in the settings.
        cf::app::ProgramSettings current{dir / "user", true, true, true};
    };

private slots:
    void opensOnItsFirstPageShowingTheFileAndTheProgramWideValues() {
        Home h;
        // The file uses CRLF line ends and has a trailing space after chkChipInfo's value. It sets
        // chkChipInfo to 1 while the program value below is false, which lets the test tell which
        // of the two the dialog shows.
        cf::test::writeBytes(h.file, "[frmConfig]\r\nedtIssue=45\r\nchkChipInfo=1 \r\nchkAutoShowFilter=0\r\n"
                                     "edtProxyIP=10.0.0.1\r\n[SYSTEM]\r\nServerBase=http://feed.example/\r\n"
                                     "CalculatorCommand=kcalc\r\n");
        cf::base::TExtIniFile ini(h.file);
        h.current.chipInfo = false;
        cf::ui::TfrmConfig d(ini, h.folder, h.current, nullptr, &h.dialogs);
        QCOMPARE(d.windowTitle(), QStringLiteral("系统设置"));
        QCOMPARE(d.objectName(), QStringLiteral("frmConfig"));
        auto* pages = d.findChild<QTabWidget*>();
        QCOMPARE(pages->currentIndex(), 0);
        QStringList titles;
        for (int i = 0; i < pages->count(); ++i) titles << pages->tabText(i);
        QCOMPARE(titles, (QStringList{" 常规 ", "投注设置", "网络设置"}));

        QCOMPARE(child<QSpinBox>(d, "edtIssue")->value(), 45);
        // The spin box must reach 1000, so a stored 45 is shown as it is rather than clamped.
        QCOMPARE(child<QSpinBox>(d, "edtIssue")->maximum(), 1000);
        QVERIFY(child<QCheckBox>(d, "chkAutoUpdateInfo")->isChecked());
        QCOMPARE(text(d, "edtPath"), cf::ui::qpath(h.dir.path() / "user"));
        QVERIFY(!child<QCheckBox>(d, "chkAutoShowFilter")->isChecked());
        QVERIFY(!child<QCheckBox>(d, "chkChipInfo")->isChecked());  // the program's value, not the file's
        QVERIFY(child<QCheckBox>(d, "chkLoadChip")->isChecked());
        // The file has no proxy choice, so the system proxy radio is the default.
        QVERIFY(child<QRadioButton>(d, "rdbUseSysProxy")->isChecked());
        QCOMPARE(text(d, "edtProxyIP"), QStringLiteral("10.0.0.1"));
        QCOMPARE(text(d, "edtServerBase"), QStringLiteral("http://feed.example/"));
        QCOMPARE(text(d, "edtCalculatorCommand"), QStringLiteral("kcalc"));
        // The resolution box shows digits, " × ", digits; only the form is checked because the
        // numbers depend on the screen.
        QVERIFY(QRegularExpression("^\\d+ × \\d+$").match(text(d, "edtFBL")).hasMatch());
        QCOMPARE(text(d, "Edit2"), QStringLiteral("小字体"));
        QVERIFY(child<QLineEdit>(d, "edtFBL")->isReadOnly());
        // Disabled because this file sets no DisplaySettingsCommand; the display-button test shows
        // it enabled once that key is present.
        QVERIFY(!child<QPushButton>(d, "btnFBSSet")->isEnabled());
    }

    // The messages that send the user here name a page and a field label:
    // that page holds a label of that text beside that field.
    void thePagesAndFieldsMessagesNameAreThere() {
        Home h;
        cf::base::TExtIniFile ini(h.file);
        cf::ui::TfrmConfig d(ini, h.folder, h.current, nullptr, &h.dialogs);
        auto* pages = d.findChild<QTabWidget*>();
        const struct {
            std::string_view page;
            std::string_view label;
            const char* field;
        } places[] = {{cf::app::kGeneralPageCaption, cf::app::kCalculatorCommandLabel, "edtCalculatorCommand"},
                      {cf::app::kNetworkPageCaption, cf::app::kServerBaseLabel, "edtServerBase"}};
        // For each place: find the tab whose caption matches, check the field is on that tab, then
        // check some label on the same tab carries the text.
        for (const auto& place : places) {
            int index = -1;
            for (int i = 0; i < pages->count(); ++i)
                if (pages->tabText(i) == qs(place.page)) index = i;
            QVERIFY2(index >= 0, place.field);
            QWidget* page = pages->widget(index);
            QVERIFY2(page->findChild<QLineEdit*>(place.field) != nullptr, place.field);
            bool labelled = false;
            // The |= keeps labelled true once any label on the page matches.
            for (auto* label : page->findChildren<QLabel*>()) labelled |= label->text() == qs(place.label);
            QVERIFY2(labelled, place.field);
        }
        // The messages must quote the same page caption and field label, in corner quotes.
        QVERIFY(cf::app::noCalculatorMessage().find("“常规”页的“计算器程序”") != std::string::npos);
        QVERIFY(cf::app::noDrawServerMessage().find("“网络设置”页的“开奖数据服务器”") != std::string::npos);
    }

    void theProxyFieldsAreEnabledOnlyWithTheListedProxy() {
        Home h;
        cf::base::TExtIniFile ini(h.file);
        cf::ui::TfrmConfig d(ini, h.folder, h.current, nullptr, &h.dialogs);
        // Returning to rdbUseProxy after leaving it shows the fields are enabled again, not just
        // enabled once; every other choice disables both.
        const std::pair<const char*, bool> choices[] = {
            {"rdbUseProxy", true}, {"rdbNotUseProxy", false}, {"rdbUseProxy", true}, {"rdbUseSysProxy", false}};
        for (const auto& [radio, enabled] : choices) {
            click(d, radio);
            QCOMPARE(child<QLineEdit>(d, "edtProxyIP")->isEnabled(), enabled);
            QCOMPARE(child<QLineEdit>(d, "edtProxyPort")->isEnabled(), enabled);
        }
    }

    // Apply writes the keys, emits applied exactly once with the new settings, and leaves the
    // dialog open with no message shown.
    void applyWritesTheKeysAndHandsBackTheProgramWideValuesAtOnce() {
        Home h;
        cf::base::TExtIniFile ini(h.file);
        cf::ui::TfrmConfig d(ini, h.folder, h.current, nullptr, &h.dialogs);
        std::vector<cf::app::ProgramSettings> handed;
        connect(&d, &cf::ui::TfrmConfig::applied, this, [&](const cf::app::ProgramSettings& s) { handed.push_back(s); });
        // A relative path with a backslash: the file keeps it exactly as typed, while the
        // handed-out settings resolve it against the program folder to dir/"mine".
        child<QLineEdit>(d, "edtPath")->setText(QStringLiteral(".\\mine"));
        click(d, "chkChipInfo");
        click(d, "chkLoadChip");
        click(d, "rdbUseProxy");
        child<QLineEdit>(d, "edtProxyPort")->setText(QStringLiteral("3128"));
        child<QLineEdit>(d, "edtCalculatorCommand")->setText(QStringLiteral("galculator --x"));
        click(d, "btnApply");

        // The folder resolved from ".\\mine", the one flag no click touched still true, and the
        // two clicked flags now false.
        const cf::app::ProgramSettings expected{h.dir.path() / "mine", true, false, false};
        QCOMPARE(handed.size(), size_t{1});
        QVERIFY(handed[0] == expected);
        QVERIFY(d.settings() == expected);
        QCOMPARE(d.result(), int(QDialog::Rejected));  // still open
        const cf::base::TExtIniFile reread(h.file);
        QCOMPARE(qs(reread.readString("frmConfig", "edtPath", "")), QStringLiteral(".\\mine"));
        QCOMPARE(qs(reread.readString("frmConfig", "edtProxyPort", "")), QStringLiteral("3128"));
        QVERIFY(reread.readBool("frmConfig", "rdbUseProxy", false));
        QVERIFY(!reread.readBool("frmConfig", "chkLoadChip", true));
        QCOMPARE(qs(reread.readString("SYSTEM", "CalculatorCommand", "")), QStringLiteral("galculator --x"));
        QVERIFY(h.dialogs.shown.empty());
    }

    void okAppliesAndClosesCancelWritesNothing() {
        Home h;
        cf::base::TExtIniFile ini(h.file);
        // Both dialogs share one ini object. Cancel must leave the settings equal to h.current and
        // create no file at all.
        cf::ui::TfrmConfig cancelled(ini, h.folder, h.current, nullptr, &h.dialogs);
        click(cancelled, "chkChipInfo");
        click(cancelled, "btnCancel");
        QCOMPARE(cancelled.result(), int(QDialog::Rejected));
        QVERIFY(cancelled.settings() == h.current);
        QVERIFY(!std::filesystem::exists(h.file));

        cf::ui::TfrmConfig confirmed(ini, h.folder, h.current, nullptr, &h.dialogs);
        click(confirmed, "chkChipInfo");
        click(confirmed, "btnOK");
        // OK both accepts the dialog and writes the toggled value.
        QCOMPARE(confirmed.result(), int(QDialog::Accepted));
        QVERIFY(!confirmed.settings().chipInfo);
        QVERIFY(!cf::base::TExtIniFile(h.file).readBool("frmConfig", "chkChipInfo", true));
    }

    void aFailedWriteShowsItsMessageAndKeepsTheDialogAndTheValues() {
        Home h;
        // An ordinary file named blocker cannot be a folder, so writing sschmx.ini beneath it
        // fails.
        cf::test::writeBytes(h.dir / "blocker", "");
        cf::base::TExtIniFile ini(h.dir / "blocker" / "sschmx.ini");
        cf::ui::TfrmConfig d(ini, h.folder, h.current, nullptr, &h.dialogs);
        // Shown first, so the visibility check below can tell that the failed OK left the dialog
        // open.
        d.show();
        click(d, "chkLoadChip");
        click(d, "btnOK");
        QVERIFY(d.isVisible());
        // The settings stay unchanged and exactly one error is shown, naming the file that could
        // not be written.
        QVERIFY(d.settings() == h.current);
        QCOMPARE(h.dialogs.shown.size(), size_t{1});
        QCOMPARE(QString::fromStdString(h.dialogs.shown[0].kind), QStringLiteral("error"));
        QVERIFY(qs(h.dialogs.shown[0].text).contains(QStringLiteral("sschmx.ini")));
    }

    void selectChoosesTheFolderAndCancellingKeepsThePath() {
        Home h;
        cf::base::TExtIniFile ini(h.file);
        cf::ui::TfrmConfig d(ini, h.folder, h.current, nullptr, &h.dialogs);
        const QString before = text(d, "edtPath");
        // The fake folder queue is still empty here, which acts as a cancelled choice, so the path
        // stays as it was.
        click(d, "btn_SelPath");
        QCOMPARE(text(d, "edtPath"), before);
        h.dialogs.folders.push_back(std::filesystem::path("/srv/bets"));
        click(d, "btn_SelPath");
        QCOMPARE(text(d, "edtPath"), QStringLiteral("/srv/bets"));
    }

    void theDisplayButtonRunsTheConfiguredCommandOrSaysWhyNot() {
        Home h;
        // The command points to a program that does not exist, so the launch fails. The key being
        // present is what enables the button, and the message quotes the whole command line,
        // arguments included.
        cf::test::writeBytes(h.file, "[SYSTEM]\r\nDisplaySettingsCommand=/nonexistent/display-settings --now\r\n");
        cf::base::TExtIniFile ini(h.file);
        cf::ui::TfrmConfig d(ini, h.folder, h.current, nullptr, &h.dialogs);
        QVERIFY(child<QPushButton>(d, "btnFBSSet")->isEnabled());
        click(d, "btnFBSSet");
        QCOMPARE(h.dialogs.shown.size(), size_t{1});
        QCOMPARE(qs(h.dialogs.shown[0].text),
                 QStringLiteral("无法运行显示设置命令：/nonexistent/display-settings --now"));
    }
};

QTEST_MAIN(ConfigDialogTest)
#include "config_dialog_test.moc"
