#pragma once
// TfrmPrintSet ("打注投注结果"): the bet result ("~TempData.txt") as a text
// listing for the desktop's text editor, as an Excel sheet, as the bet and
// filter settings text, on the chosen printer (a PDF file when the system
// has none), and handed to the two external printing programs.

#include <QDialog>
#include <QPrinter>

#include <filesystem>
#include <functional>

#include "app/dialogs.h"
#include "app/print_chip_settings.h"
#include "app/print_listing.h"
#include "app/print_programs.h"
#include "app/print_settings.h"
#include "base/ext_ini_file.h"
#include "base/program_folder.h"

class QCheckBox;
class QComboBox;

namespace cf::ui {

inline constexpr std::string_view kPrintJobTitle = "投注单打印";
inline constexpr std::string_view kNoPrinter = "你的系统没有安装打印机，无法打印！";

// What the dialog works with; the references must outlive it.
struct PrintSetInputs {
    app::Dialogs& dialogs;
    base::TExtIniFile& config;
    const base::ProgramFolder& folder;
    app::PrintHeader header;  // the current game, selected issue and dates
    int lotteryId = 0;
    std::filesystem::path userFolder;  // where the Excel and PDF save dialogs start
    // "打印投注设置": writes the chosen parts of the main window's settings.
    std::function<base::Status(const std::filesystem::path&, app::ChipSettingsParts)> writeChipSettings;
    app::ProgramStarter& starter;
    // Opens a text file in the desktop's editor; false when it cannot.
    std::function<bool(const std::filesystem::path&)> openDocument;
};

class TfrmPrintSet : public QDialog {
    Q_OBJECT
public:
    explicit TfrmPrintSet(PrintSetInputs inputs, QWidget* parent = nullptr);
    ~TfrmPrintSet() override;

    app::PrintSettings settings() const;

    // The buttons' work.
    void outputText();
    void outputChipSettings();
    void outputExcel();
    void printListing();
    void runProgram(app::PrintProgram program);

private:
    QWidget* createTextPage();
    QWidget* createFormPage();
    QWidget* createPrinterChoice();
    void choosePrinter(const QString& name);
    void setUpPrinter();
    // The bets of "~TempData.txt"; when there are none, says so.
    bets::CodeList loadBets();
    // The file in the desktop's program for it; `failed` when that cannot be done.
    void open(const std::filesystem::path& file, std::string_view failed);

    PrintSetInputs in_;
    QPrinter printer_;
    QComboBox* cbxCol_ = nullptr;
    QComboBox* cbxLines_ = nullptr;
    QCheckBox* cbxSetChip_ = nullptr;
    QCheckBox* cbxSetFilter_ = nullptr;
    QComboBox* cbxPrinter_ = nullptr;
};

}  // namespace cf::ui
