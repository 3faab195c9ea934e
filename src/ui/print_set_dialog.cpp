/*
 * Builds the print dialog: a tab for text, listing and Excel output, a tab that launches the
 * external printing programs, and a printer choice beside them. Each output button reads the bets
 * file afresh through loadBets, except the settings output, which needs no bets. The button then
 * turns the bets into a file or a print job and reports any failure through the injected dialogs.
 * Column, spacing and settings-part choices are read from the config when the text page is built
 * and written back in the destructor, so createTextPage must run before settings() is used.
 * printer_ is bound to the chosen printer by choosePrinter and setUpPrinter, and only printListing
 * prints to it.
 */
#include "ui/print_set_dialog.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFontDatabase>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPrintDialog>
#include <QPrinterInfo>
#include <QPushButton>
#include <QTabWidget>
#include <QTextDocument>
#include <QVBoxLayout>

#include "app/file_chooser.h"
#include "app/print_xlsx.h"
#include "base/date_time.h"
#include "base/text_file.h"
#include "ui/named_button.h"
#include "ui/qt_text.h"
#include "ui/report_output.h"

namespace cf::ui {

namespace {

constexpr std::string_view kPrintFailed = "对不起，打印失败！\r\n可能您没有正确安装打印机！";
constexpr std::string_view kNoEditor = "无法打开文本编辑器。";
constexpr std::string_view kExcelFilter = "Excel 工作簿(*.xlsx)|*.xlsx";
constexpr std::string_view kExcelNote = "使用该功能前请先确认您的计算机中已经安装了Excel。";
constexpr std::string_view kBetFormNote = "调用《衡码星投注单打印系统》，将投注结果投注结果打印到投注单。";
constexpr std::string_view kTerminalNote =
    "调用《衡码星投注站专用高速打票系统》进行投注结果的打印，该系统可以将投注结果输出到彩票终端机直接出票。\n"
    "使用该功能前请安装《衡码星投注站专用高速打票系统》，并确认打印系统与彩票终端机正确连接。";

// Makes a named combo box that lists the items as numbers and selects the saved index. An index
// outside 0..N-1, such as 7 for three items or -1, leaves nothing selected instead of going out of
// range, and settings() then reads -1 for that box.
template <std::size_t N>
QComboBox* itemBox(const char* name, const std::array<int, N>& items, int index, QWidget* parent) {
    auto* box = new QComboBox(parent);
    box->setObjectName(QString::fromLatin1(name));
    for (int item : items) box->addItem(QString::number(item));
    box->setCurrentIndex(index >= 0 && static_cast<std::size_t>(index) < N ? index : -1);
    return box;
}

QCheckBox* checkBox(const char* name, const char* text, bool on, QWidget* parent) {
    auto* box = new QCheckBox(QString::fromUtf8(text), parent);
    box->setObjectName(QString::fromLatin1(name));
    box->setChecked(on);
    return box;
}

// Word wrap lets the long notes break to the page's width instead of running on one line.
QLabel* note(std::string_view text, QWidget* parent) {
    auto* label = new QLabel(qs(text), parent);
    label->setWordWrap(true);
    return label;
}

}  // namespace

// The two tabs are built first, then the printer side; cbxPrinter_ exists only after
// createPrinterChoice has run, which is why the no-printer check comes last.
TfrmPrintSet::TfrmPrintSet(PrintSetInputs inputs, QWidget* parent)
    : QDialog(parent), in_(std::move(inputs)), printer_(QPrinter::HighResolution) {
    setObjectName("frmPrintSet");
    setWindowTitle(QStringLiteral("打注投注结果"));
    // The document name becomes the print job's title in the system's print queue.
    printer_.setDocName(qs(kPrintJobTitle));
    auto* pages = new QTabWidget(this);
    pages->setObjectName("pgcPrint");
    pages->addTab(createTextPage(), QStringLiteral(" 记事本打印 "));
    pages->addTab(createFormPage(), QStringLiteral(" 打印投注单 "));
    auto* body = new QHBoxLayout;
    body->addWidget(pages, 1);
    body->addWidget(createPrinterChoice());
    auto* close = textButton("btnClose", "关  闭", this, 84);
    connect(close, &QPushButton::clicked, this, &QDialog::reject);
    auto* bottom = new QHBoxLayout;
    bottom->addStretch();
    bottom->addWidget(close);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(body, 1);
    layout->addLayout(bottom);
    // Warns once when no printer is installed; the dialog still opens, and printListing then
    // writes to a file instead.
    if (cbxPrinter_->count() == 0) in_.dialogs.warning(kNoPrinter);
}

// Runs however the dialog is closed. The combo boxes and checkboxes are children of the dialog and
// are deleted only after this body, so settings() can still read them here.
TfrmPrintSet::~TfrmPrintSet() {
    // The choices are kept for the next time; a failed save only loses them.
    (void)app::writePrintSettings(in_.config, settings());
}

// Reads the four choices straight from the live controls, in PrintSettings' field order: column
// index, spacing index, then the two part flags. A combo with nothing selected gives -1.
app::PrintSettings TfrmPrintSet::settings() const {
    return {cbxCol_->currentIndex(), cbxLines_->currentIndex(), cbxSetChip_->isChecked(),
            cbxSetFilter_->isChecked()};
}

QWidget* TfrmPrintSet::createTextPage() {
    // The saved settings set the controls' starting state, so the dialog reopens as the user left
    // it.
    const app::PrintSettings saved = app::readPrintSettings(in_.config);
    auto* page = new QWidget(this);
    auto* format = new QGroupBox(QStringLiteral("输出格式(&F)"), page);
    cbxCol_ = itemBox("cbxCol", app::kPrintColumnItems, saved.columnIndex, format);
    cbxLines_ = itemBox("cbxLines", app::kPrintSpacingItems, saved.spacingIndex, format);
    auto* formatRows = new QVBoxLayout(format);
    // Each pair is a caption and its combo box, laid out as one row in which the box takes the
    // spare width.
    for (auto [text, box] : {std::pair{"投注结果列数：", cbxCol_}, std::pair{"空行间隔：", cbxLines_}}) {
        auto* row = new QHBoxLayout;
        row->addWidget(new QLabel(QString::fromUtf8(text), format));
        row->addWidget(box, 1);
        formatRows->addLayout(row);
    }
    auto* parts = new QGroupBox(QStringLiteral("投注设置输出内容(&S)"), page);
    cbxSetChip_ = checkBox("cbxSetChip", "用户投注条件设置", saved.chipSettings, parts);
    cbxSetFilter_ = checkBox("cbxSetFilter", "用户过滤条件设置", saved.filterSettings, parts);
    auto* partRows = new QVBoxLayout(parts);
    partRows->addWidget(cbxSetChip_);
    partRows->addWidget(cbxSetFilter_);

    auto* layout = new QVBoxLayout(page);
    // Adds a 120-wide button to the page's column and connects its click to a member action. The
    // order of the calls below is the order on the page: the format and parts groups sit between
    // the text button and the other buttons.
    const auto button = [this, page, layout](const char* name, const char* text, void (TfrmPrintSet::*action)()) {
        auto* b = textButton(name, text, page, 120);
        connect(b, &QPushButton::clicked, this, action);
        layout->addWidget(b);
    };
    button("btnText", "输出为文本", &TfrmPrintSet::outputText);
    layout->addWidget(format);
    layout->addWidget(parts);
    button("btnChip", "打印投注设置", &TfrmPrintSet::outputChipSettings);
    button("btnPrintList", "打印投注清单", &TfrmPrintSet::printListing);
    button("btnExcel", "输出到Excel", &TfrmPrintSet::outputExcel);
    layout->addWidget(note(kExcelNote, page));
    layout->addStretch();
    return page;
}

QWidget* TfrmPrintSet::createFormPage() {
    auto* page = new QWidget(this);
    auto* layout = new QVBoxLayout(page);
    // Each tuple holds an object name, a caption, the program to launch and its note; the loop
    // adds a button followed by its note.
    const std::tuple<const char*, const char*, app::PrintProgram, std::string_view> programs[] = {
        {"btnBetForm", "打印到投注单", app::PrintProgram::BetForm, kBetFormNote},
        {"btnTerminal", "输出到彩票机", app::PrintProgram::Terminal, kTerminalNote}};
    for (const auto& [name, text, program, about] : programs) {
        auto* b = textButton(name, text, page, 120);
        // The init-capture copies the program value into the lambda, so each button keeps its own
        // program after the loop ends.
        connect(b, &QPushButton::clicked, this, [this, program = program] { runProgram(program); });
        layout->addWidget(b);
        layout->addWidget(note(about, page));
    }
    layout->addStretch();
    return page;
}

QWidget* TfrmPrintSet::createPrinterChoice() {
    auto* side = new QWidget(this);
    cbxPrinter_ = new QComboBox(side);
    cbxPrinter_->setObjectName("cbxPrinter");
    // Lists the installed printers and preselects the system default. When the default name is not
    // among the items, setCurrentText leaves the first entry current.
    cbxPrinter_->addItems(QPrinterInfo::availablePrinterNames());
    cbxPrinter_->setCurrentText(QPrinterInfo::defaultPrinterName());
    // Connected after the list is filled and preselected, so those changes do not reach
    // choosePrinter; the explicit call at the end applies the selection instead.
    connect(cbxPrinter_, &QComboBox::currentTextChanged, this, &TfrmPrintSet::choosePrinter);
    auto* setUp = textButton("btnSetup", "设置", side);
    // The set-up button works only when there is at least one printer to configure.
    setUp->setEnabled(cbxPrinter_->count() > 0);
    connect(setUp, &QPushButton::clicked, this, &TfrmPrintSet::setUpPrinter);
    auto* view = new QLabel(side);  // where the betting form's picture goes
    view->setObjectName("imgView");
    view->setFrameShape(QFrame::StyledPanel);
    view->setMinimumSize(150, 212);
    auto* choice = new QHBoxLayout;
    choice->addWidget(cbxPrinter_, 1);
    choice->addWidget(setUp);
    auto* layout = new QVBoxLayout(side);
    layout->addWidget(new QLabel(QStringLiteral("选择打印机："), side));
    layout->addLayout(choice);
    layout->addWidget(new QLabel(QStringLiteral("打印视图 (A4：210×297mm)"), side));
    layout->addWidget(view, 1);
    // Binds printer_ to the preselected printer, because the signal was connected too late to do
    // it. With no printers, printer_ stays as constructed and printListing takes the file route.
    if (cbxPrinter_->count() > 0) choosePrinter(cbxPrinter_->currentText());
    return side;
}

void TfrmPrintSet::choosePrinter(const QString& name) {
    printer_.setPrinterName(name);
}

// The system print dialog edits printer_ itself, so paper and other choices made there carry over
// to later prints. On accept, the combo follows the printer picked in the dialog; if that name is
// not in the list, the combo stays where it was.
void TfrmPrintSet::setUpPrinter() {
    QPrintDialog dialog(&printer_, this);
    dialog.setWindowTitle(qs(kPrintJobTitle));
    if (dialog.exec() == QDialog::Accepted) cbxPrinter_->setCurrentText(printer_.printerName());
}

// Reads the bets file from the program folder on every call, so each output uses the file as it is
// now. An empty list shows the empty-bets message here, and callers only decide whether to go on.
bets::CodeList TfrmPrintSet::loadBets() {
    auto bets = app::readPrintBets(in_.folder.path(app::kPrintBetsName));
    if (bets.empty()) in_.dialogs.information(app::kPrintBetsEmpty);
    return bets;
}

// A failure shows the caller's own message. For Excel that message names the saved file, because
// the save itself has already succeeded.
void TfrmPrintSet::open(const std::filesystem::path& file, std::string_view failed) {
    if (!in_.openDocument(file)) in_.dialogs.warning(failed);
}

// Writes the listing under a fixed name in the program folder, so each run overwrites the previous
// listing, and then opens it in the editor.
void TfrmPrintSet::outputText() {
    const auto bets = loadBets();
    if (bets.empty()) return;
    const auto file = in_.folder.path(app::kPrintListingName);
    const app::PrintSettings s = settings();
    // Column and spacing come from the live controls, not the saved config, so changes made in
    // this session apply at once. On a failed write the Status message is shown and nothing is
    // opened.
    if (auto written = app::writePrintListing(file, in_.header, bets, s.columns(), s.spacing()); !written) {
        return in_.dialogs.error(written.message());
    }
    open(file, kNoEditor);
}

void TfrmPrintSet::outputChipSettings() {
    const auto file = in_.folder.path(app::kCurChipName);
    // Writes only the ticked parts and needs no bets, so it works even when the bets file is
    // empty.
    const app::ChipSettingsParts parts{cbxSetChip_->isChecked(), cbxSetFilter_->isChecked()};
    if (auto written = in_.writeChipSettings(file, parts); !written) return in_.dialogs.error(written.message());
    open(file, kNoEditor);
}

void TfrmPrintSet::outputExcel() {
    const auto bets = loadBets();  // without bets the sheet has its titles only
    app::FileChooser chooser(in_.dialogs, in_.config);
    // The proposed name is the fixed prefix followed by the header's issue, so saves for different
    // issues get different names. Cancelling returns no file, and nothing is written.
    const auto file = chooser.ChooseSaveFile(kExcelFilter, in_.userFolder, "xlsx",
                                             std::string(app::kPrintXlsxName) + in_.header.issue);
    if (!file) return;
    // The sheet is stamped with the local time at which it is written.
    const std::string madeAt = base::formatDateTime(base::localNow());
    if (auto written = app::writePrintXlsx(*file, in_.header, bets, madeAt); !written) {
        return in_.dialogs.error(written.message());
    }
    open(*file, "投注结果已保存到“" + file->string() + "”，但无法打开它。");
}

// Builds the same lines as the text output into a document and prints them, to the chosen printer
// or, without one, through printDocument.
void TfrmPrintSet::printListing() {
    const auto bets = loadBets();
    if (bets.empty()) return;
    const app::PrintSettings s = settings();
    QTextDocument document;
    // A fixed-pitch font keeps the listing's columns aligned as they are in the text file.
    document.setDefaultFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    document.setPlainText(qs(base::joinLines(app::printListingLines(in_.header, bets, s.columns(), s.spacing()),
                                             "\n")));
    // Without a printer, printDocument asks for a file through the chooser. Only a Failed outcome
    // is reported; any other outcome shows nothing.
    if (cbxPrinter_->count() == 0) {
        app::FileChooser chooser(in_.dialogs, in_.config);
        if (printDocument(document, qs(kPrintJobTitle), chooser, this) == PrintOutcome::Failed) {
            in_.dialogs.information(kPrintFailed);
        }
        return;
    }
    document.print(&printer_);
    // The printer's error state after printing is the only failure check on this path.
    if (printer_.printerState() == QPrinter::Error) {
        in_.dialogs.information(kPrintFailed);
    }
}

// Builds the launch from the config, the bets file path and the lottery id; runPrintProgram starts
// it and reports any failure through the dialogs. Nothing here checks that the bets file holds any
// bets.
void TfrmPrintSet::runProgram(app::PrintProgram program) {
    const auto launch = app::printLaunch(in_.config, program, in_.folder.path(app::kPrintBetsName), in_.lotteryId);
    app::runPrintProgram(launch, program, in_.starter, in_.dialogs);
}

}  // namespace cf::ui
