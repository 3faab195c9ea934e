// TfrmPrintSet ("打注投注结果"): the saved choices, the text listing, the
// settings text, the Excel sheet, the PDF stand-in for a printer, the
// external programs, and the main window's "打印".

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QPrinterInfo>
#include <QtTest>

#include <memory>

#include "base/gbk.h"
#include "base/text_file.h"
#include "support/fake_dialogs.h"
#include "support/main_window_program.h"
#include "support/qt_find.h"
#include "support/temp_dir.h"
#include "ui/main_window.h"
#include "ui/print_set_dialog.h"

using cf::test::child;
using cf::test::click;
using cf::test::readBytes;

namespace {

// Tests the 打注投注结果 dialog, built over a temporary program folder whose name contains a space, with
// faked message and file dialogs, a recording program starter and callbacks that only record.
// create builds and shows the dialog from the configuration file, so destroying it and creating it
// again checks what was saved. Bets reach the dialog only through the "~TempData.txt" file that
// writeBets fills. The text, settings and Excel outputs are read back from disk, the external
// programs from the starter's record, and the last test drives the main window's commands.
class RecordingStarter : public cf::app::ProgramStarter {
public:
    // One entry per start: the program followed by its arguments, so one vector comparison checks
    // both.
    std::vector<std::vector<std::string>> started;
    bool start(const std::string& program, const std::vector<std::string>& arguments) override {
        started.push_back({program});
        started.back().insert(started.back().end(), arguments.begin(), arguments.end());
        return true;
    }
};

struct Fixture {
    cf::test::TempDir dir;
    // The space in "my home" makes the external-program test check how file paths with spaces are
    // passed.
    cf::base::ProgramFolder folder{dir / "my home"};
    cf::base::TExtIniFile config{folder.path("sschmx.ini")};
    cf::test::FakeDialogs dialogs;
    RecordingStarter starter;
    std::vector<std::filesystem::path> opened;
    std::vector<cf::app::ChipSettingsParts> chipWrites;
    std::unique_ptr<cf::ui::TfrmPrintSet> dialog;

    void create(int lotteryId = 52) {
        // Records which parts were asked for and writes an empty file, so the dialog can go on to
        // open it.
        const auto writeChip = [this](const std::filesystem::path& file, cf::app::ChipSettingsParts parts) {
            chipWrites.push_back(parts);
            return cf::base::writeTextFile(file, "");
        };
        const auto open = [this](const std::filesystem::path& file) {
            opened.push_back(file);
            return true;
        };
        dialog = std::make_unique<cf::ui::TfrmPrintSet>(cf::ui::PrintSetInputs{
            dialogs, config, folder, {"福彩3D", "2026340", "2026-12-06", "2026-12-05"}, lotteryId, dir.path(),
            writeChip, starter, open});
        dialog->show();
    }
    void writeBets(const cf::bets::CodeList& bets) {
        QVERIFY(cf::app::writePrintBets(folder.path("~TempData.txt"), bets).ok());
    }
    // The printer checks depend on the machine running the test, so some checks run only without a
    // printer.
    bool noPrinter() const { return QPrinterInfo::availablePrinterNames().isEmpty(); }
};

}  // namespace

class PrintSetDialogTest : public QObject {
    Q_OBJECT

private slots:
    void choicesComeFromTheConfigurationAndGoBackOnClose() {
        Fixture f;
        f.create();
        // Defaults: 8 columns, 5 lines out of 16 choices, and cbxSetChip ticked.
        QCOMPARE(child<QComboBox>(*f.dialog, "cbxCol")->currentText(), QStringLiteral("8"));
        QCOMPARE(child<QComboBox>(*f.dialog, "cbxLines")->currentText(), QStringLiteral("5"));
        QCOMPARE(child<QComboBox>(*f.dialog, "cbxLines")->count(), 16);
        QVERIFY(child<QCheckBox>(*f.dialog, "cbxSetChip")->isChecked());
        QCOMPARE(f.dialog->windowTitle(), QStringLiteral("打注投注结果"));
        if (f.noPrinter()) {
            QCOMPARE(f.dialogs.shown, (std::vector<cf::test::FakeDialogs::Shown>{
                                          {"warning", "你的系统没有安装打印机，无法打印！"}}));
        }
        child<QComboBox>(*f.dialog, "cbxCol")->setCurrentIndex(2);
        child<QComboBox>(*f.dialog, "cbxLines")->setCurrentIndex(12);
        child<QCheckBox>(*f.dialog, "cbxSetFilter")->setChecked(false);
        // Destroying the dialog writes its choices to frmPrintSet in the configuration file, which
        // the reload below reads.
        f.dialog.reset();

        const cf::base::TExtIniFile again(f.folder.path("sschmx.ini"));
        QCOMPARE(again.readInteger("frmPrintSet", "cbxCol", -1), 2);
        QCOMPARE(again.readInteger("frmPrintSet", "cbxLines", -1), 12);
        QCOMPARE(again.readBool("frmPrintSet", "cbxSetFilter", true), false);
        f.create();
        // Line-count index 12 shows as "100" once the dialog is created again.
        QCOMPARE(child<QComboBox>(*f.dialog, "cbxLines")->currentText(), QStringLiteral("100"));
        QVERIFY(!child<QCheckBox>(*f.dialog, "cbxSetFilter")->isChecked());
    }

    void textOutputWritesTheListingInTheChosenLayoutAndOpensIt() {
        Fixture f;
        f.create();
        // With no bets file, the dialog refuses and opens nothing.
        click(*f.dialog, "btnText");
        QCOMPARE(f.dialogs.shown.back().text, std::string("投注结果为空，请先进行投注操作。"));
        QVERIFY(f.opened.empty());

        f.writeBets({"123", "456", "789"});
        child<QComboBox>(*f.dialog, "cbxCol")->setCurrentIndex(1);
        click(*f.dialog, "btnText");
        // The listing goes to TempData.txt, without the tilde, while the bets come from
        // ~TempData.txt.
        const auto file = f.folder.path("TempData.txt");
        QCOMPARE(f.opened, std::vector<std::filesystem::path>{file});
        // The listing is GBK-encoded, so it is converted before searching.
        const std::string text = cf::base::gbkToUtf8(readBytes(file));
        QVERIFY(text.find("投注数量:3\r\n") != std::string::npos);
        // Column index 1 gives two bets per row, each padded to 8 characters, then a blank line
        // and "<END>".
        QVERIFY(text.find("投注清单\r\n\r\n123     456     \r\n789     \r\n\r\n<END>") != std::string::npos);
    }

    void settingsTextGetsTheTickedPartsAndOpens() {
        Fixture f;
        f.create();
        child<QCheckBox>(*f.dialog, "cbxSetChip")->setChecked(false);
        click(*f.dialog, "btnChip");
        QCOMPARE(f.chipWrites.size(), size_t{1});
        // Only the parts whose boxes are ticked are requested, so unticking cbxSetChip turns the
        // chip part off.
        QVERIFY(!f.chipWrites[0].chip);
        QVERIFY(f.chipWrites[0].filter);
        QCOMPARE(f.opened, std::vector<std::filesystem::path>{f.folder.path("~CurChip.txt")});
    }

    void excelGoesToTheChosenFileEvenWithoutBets() {
        Fixture f;
        f.create();
        f.dialogs.files.push_back(cf::app::FileDialogAnswer{f.dir / "empty", 0});
        click(*f.dialog, "btnExcel");
        QCOMPARE(f.dialogs.shown.back().text, std::string("投注结果为空，请先进行投注操作。"));
        // Even after the empty-result message, the file is written; ".xlsx" is added to the
        // answer, and the "PK" start shows a zip container.
        QCOMPARE(readBytes(f.dir / "empty.xlsx").substr(0, 2), std::string("PK"));

        f.writeBets({"123", "456"});
        f.dialogs.files.push_back(cf::app::FileDialogAnswer{f.dir / "bets", 0});
        click(*f.dialog, "btnExcel");
        QCOMPARE(readBytes(f.dir / "bets.xlsx").substr(0, 2), std::string("PK"));
        // The proposed name is "投注结果" followed by the issue number given to the dialog.
        QCOMPARE(f.dialogs.fileRequests.back().proposedName, std::string("投注结果2026340"));
        QCOMPARE(f.opened, (std::vector<std::filesystem::path>{f.dir / "empty.xlsx", f.dir / "bets.xlsx"}));
    }

    void withoutAPrinterTheListingGoesToAPdfFile() {
        Fixture f;
        // QSKIP ends the test early when a real printer exists.
        if (!f.noPrinter()) QSKIP("this system has a printer");
        f.create();
        f.writeBets({"123", "456", "789"});
        f.dialogs.files.push_back(cf::app::FileDialogAnswer{f.dir / "bets.pdf", 0});
        click(*f.dialog, "btnPrintList");
        QCOMPARE(readBytes(f.dir / "bets.pdf").substr(0, 4), std::string("%PDF"));
    }

    void theExternalProgramsGetTheBetsFileAndTheGameArguments() {
        Fixture f;
        QVERIFY(f.config.writeString("Print", "KwPrinter", "/opt/kw/print").ok());
        // Lottery 33 makes the game arguments "排列3" and "1".
        f.create(33);
        click(*f.dialog, "btnBetForm");
        QCOMPARE(f.starter.started.size(), size_t{1});
        std::string file = f.folder.path("~TempData.txt").string();
        // The file argument has its spaces replaced by "|", so the path passes as one word.
        std::replace(file.begin(), file.end(), ' ', '|');
        QCOMPARE(f.starter.started[0],
                 (std::vector<std::string>{"/opt/kw/print", file, "排列3", "1", "cfp_bet"}));

        // With no terminal program configured, nothing is started and a message names the missing
        // program.
        click(*f.dialog, "btnTerminal");
        QCOMPARE(f.starter.started.size(), size_t{1});
        QVERIFY(f.dialogs.shown.back().text.find("彩票机打印程序不存在") != std::string::npos);
    }

    void theMainWindowRefusesAnEmptyResultAndOtherwiseHandsItOver() {
        cf::test::TempDir home;
        cf::test::MainWindowProgram p(home.path());
        // With an empty session, the print command only shows the information message.
        p.window->command(QStringLiteral("打印"))->trigger();
        QCOMPARE(p.dialogs.shown.back(), (cf::test::FakeDialogs::Shown{"information", "请先进行投注操作。"}));

        QVERIFY(p.session.list().takeCodes({"123", "456"}));
        bool opened = false;
        // onNextModal rejects the dialog as soon as it opens, so the test can go on without
        // closing it by hand.
        cf::test::onNextModal<cf::ui::TfrmPrintSet>([&opened](cf::ui::TfrmPrintSet& dialog) {
            opened = true;
            dialog.reject();
        });
        p.window->command(QStringLiteral("打印投注结果"))->trigger();
        QVERIFY(opened);
        // The session's codes are written to ~TempData.txt before the dialog opens.
        QCOMPARE(readBytes(p.folder.path("~TempData.txt")), std::string("123\r\n456\r\n"));
    }
};

QTEST_MAIN(PrintSetDialogTest)
#include "print_set_dialog_test.moc"
