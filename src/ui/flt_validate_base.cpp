/*
 * Builds the validation window: four source tabs, each with a start button carrying its mode, over
 * a stack that shows either the report browser or a tab's own result view. A start button calls
 * runValidation. It gathers the lines for that mode and asks the subclass's buildReport for
 * markup. It writes that markup to the report file in the program folder and only then shows it.
 * The last shown markup is kept for saving, and the single-code field is read from and written
 * back to the INI section named after the window.
 */
#include "ui/flt_validate_base.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QSpinBox>
#include <QStackedWidget>
#include <QTabWidget>
#include <QTextBrowser>
#include <QVBoxLayout>

#include "app/file_chooser.h"
#include "base/trim.h"
#include "ui/draw_maintenance_dialog.h"
#include "ui/help_viewer.h"
#include "ui/named_button.h"
#include "ui/qt_text.h"
#include "ui/report_output.h"

namespace cf::ui {

namespace {

// readSingleCode compares this with the UTF-8 byte count of the trimmed text, while the edit box
// and the loaded value limit the text in UTF-16 characters.
constexpr int kCodeLength = 3;
// The help page that "帮助" opens through showHelpPage.
constexpr int kHelpPage = 402;
// INI key of the single-code field, read in the constructor and written in done under the section
// named by objectName.
constexpr const char* kCodeKey = "edtAChip";

}  // namespace

// services_ is declared before ask_ and context_, so both are built from the moved-in services_,
// not from the moved-from parameter; ask_ passes each question to services_.dialogs.question.
TfrmFltValidateBase::TfrmFltValidateBase(const char* objectName, ValidationServices services, QWidget* parent)
    : QDialog(parent),
      services_(std::move(services)),
      ask_([this](const std::string& question) { return services_.dialogs.question(question); }),
      context_{services_.indicators, services_.programFolder} {
    setObjectName(QString::fromLatin1(objectName));
    setWindowTitle(QStringLiteral("过滤校验"));
    resize(760, 620);
    setMinimumSize(600, 420);  // the tab controls and a few report rows stay usable

    tabs_ = new QTabWidget(this);
    tabs_->setObjectName(QStringLiteral("pgcValidate"));
    // runValidation selects the tab whose index equals the mode's integer value, so these four
    // tabs must be added in the order of the ValidateMode values; singlePage also creates
    // edtAChip_, which the constructor's last line reads.
    tabs_->addTab(singlePage(), tabCaption(app::ValidateMode::Single));
    tabs_->addTab(modePage(app::ValidateMode::BeforeFilter,
                           new QLabel(QStringLiteral("过滤前校验：对当前投注结果进行过滤校验。"), this)),
                  tabCaption(app::ValidateMode::BeforeFilter));
    tabs_->addTab(modePage(app::ValidateMode::Removed,
                           new QLabel(QStringLiteral("被滤除注校验：对最近一次被滤除的投注结果进行过滤校验。"), this)),
                  tabCaption(app::ValidateMode::Removed));
    // The number of past issues the History tab validates, from 1 up to kMaxHistoryCount.
    edtIssue_ = new QSpinBox(this);
    edtIssue_->setObjectName(QStringLiteral("edtIssue"));
    edtIssue_->setRange(1, app::kMaxHistoryCount);
    edtIssue_->setValue(app::kDefaultHistoryCount);
    auto* history = new QWidget(this);
    auto* historyLayout = new QVBoxLayout(history);
    historyLayout->setContentsMargins(0, 0, 0, 0);
    historyLayout->addWidget(
        new QLabel(QStringLiteral("历史数据校验：对当前选择期号以前的历史开奖号码进行检验。"), history));
    auto* count = new QHBoxLayout;
    count->addWidget(new QLabel(QStringLiteral("校验前："), history));
    count->addWidget(edtIssue_);
    count->addWidget(new QLabel(QStringLiteral("期"), history));
    count->addStretch();
    historyLayout->addLayout(count);
    tabs_->addTab(modePage(app::ValidateMode::History, history), tabCaption(app::ValidateMode::History));

    web1_ = new QTextBrowser(this);
    web1_->setObjectName(QStringLiteral("web1"));
    prgValidate_ = new QProgressBar(this);
    prgValidate_->setObjectName(QStringLiteral("prgValidate"));
    // A thin bar without text, filled by showReport only while the markup loads.
    prgValidate_->setTextVisible(false);
    prgValidate_->setFixedHeight(8);
    prgValidate_->setValue(0);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(tabs_);
    // web1_ is the stack's first page; tabs from modePage set no resultView property, so the
    // lambda falls back to web1_ for them, while tabs added through addTab show their own view.
    results_ = new QStackedWidget(this);
    results_->addWidget(web1_);
    connect(tabs_, &QTabWidget::currentChanged, this, [this](int tab) {
        auto* view = tabs_->widget(tab)->property("resultView").value<QWidget*>();
        results_->setCurrentWidget(view ? view : web1_);
    });
    layout->addWidget(results_, 1);
    layout->addWidget(prgValidate_);
    layout->addLayout(bottomButtons());

    // Restores the last single code from this window's INI section, "000" when unset, cut to
    // kCodeLength characters.
    edtAChip_->setText(qs(services_.config.readString(objectName, kCodeKey, "000")).left(kCodeLength));
}

// Captions of the four built-in tabs; a value outside the switch gives an empty caption.
QString TfrmFltValidateBase::tabCaption(app::ValidateMode mode) const {
    switch (mode) {
        case app::ValidateMode::Single: return QStringLiteral(" 单注校验 ");
        case app::ValidateMode::BeforeFilter: return QStringLiteral(" 过滤前校验 ");
        case app::ValidateMode::Removed: return QStringLiteral(" 被滤除注校验 ");
        case app::ValidateMode::History: return QStringLiteral("历史数据校验");
    }
    return {};
}

// The Single tab's fields: the code box; a "历史" button that fills the box from the draw data and
// is disabled when services_.db is null; and the show-all box, checked by default, which
// runValidation passes on.
QWidget* TfrmFltValidateBase::singlePage() {
    auto* fields = new QWidget(this);
    auto* row = new QHBoxLayout(fields);
    row->setContentsMargins(0, 0, 0, 0);
    edtAChip_ = new QLineEdit(fields);
    edtAChip_->setObjectName(QStringLiteral("edtAChip"));
    edtAChip_->setMaxLength(kCodeLength);
    edtAChip_->setFixedWidth(60);
    auto* complex = textButton("btnComplexInput", "历史", fields);
    complex->setEnabled(services_.db != nullptr);
    connect(complex, &QPushButton::clicked, this, &TfrmFltValidateBase::pickSingleCode);
    chkValidateAll_ = new QCheckBox(QStringLiteral("显示全部校验结果"), fields);
    chkValidateAll_->setObjectName(QStringLiteral("chkValidateAll"));
    chkValidateAll_->setChecked(true);
    row->addWidget(new QLabel(QStringLiteral("单式投注："), fields));
    row->addWidget(edtAChip_);
    row->addWidget(complex);
    row->addWidget(chkValidateAll_);
    row->addStretch();
    return modePage(app::ValidateMode::Single, fields);
}

// A tab: its explanation or fields, and its "开始校验" button carrying the mode.
QWidget* TfrmFltValidateBase::modePage(app::ValidateMode mode, QWidget* explanation) {
    auto* page = new QWidget(this);
    auto* layout = new QHBoxLayout(page);
    // Moves the caller's widget, which may have been created with another parent, onto this page.
    explanation->setParent(page);
    layout->addWidget(explanation, 1);
    // The mode's integer value names the button btnValidate<n> and is stored as its tag property;
    // the click lambda captures the mode itself.
    const int tag = static_cast<int>(mode);
    auto* start = new QPushButton(QStringLiteral("开始校验"), page);
    start->setObjectName(QStringLiteral("btnValidate%1").arg(tag));
    start->setProperty("tag", tag);
    connect(start, &QPushButton::clicked, this, [this, mode] { runValidation(mode); });
    layout->addWidget(start, 0, Qt::AlignBottom);
    return page;
}

// Print, preview and save act on the report browser; "关闭" accepts the dialog, which runs done and
// so saves the single code.
QLayout* TfrmFltValidateBase::bottomButtons() {
    auto* row = new QHBoxLayout;
    // Captures row by reference, so it is only called before this function returns the layout.
    auto add = [&](const char* name, const char* text, void (TfrmFltValidateBase::*slot)()) {
        auto* button = textButton(name, text, this);
        connect(button, &QPushButton::clicked, this, slot);
        row->addWidget(button);
    };
    add("btnPrint", "打印", &TfrmFltValidateBase::print);
    add("btnPrintView", "预览", &TfrmFltValidateBase::preview);
    add("btnSave", "保存", &TfrmFltValidateBase::save);
    row->addStretch();
    auto* help = textButton("btnHelp", "帮助", this);
    connect(help, &QPushButton::clicked, this,
            [this] { showHelpPage(kHelpPage, services_.programFolder, this, &services_.dialogs); });
    row->addWidget(help);
    auto* close = textButton("btnClose", "关闭", this);
    connect(close, &QPushButton::clicked, this, &QDialog::accept);
    row->addWidget(close);
    return row;
}

// Lets a subclass add a tab beyond the four. The view joins the stack and is stored as the page's
// resultView property before the tab is added, so the currentChanged lambda finds it whenever that
// tab is selected.
void TfrmFltValidateBase::addTab(QWidget* page, const QString& caption, QWidget* resultView) {
    results_->addWidget(resultView);
    page->setProperty("resultView", QVariant::fromValue(resultView));
    tabs_->addTab(page, caption);
}

// Bundles the filter context, the question callback and the progress reporter for the subclass's
// report building.
analysis::ValidationRun TfrmFltValidateBase::validationRun() const {
    return {context_, ask_, services_.progress};
}

std::filesystem::path TfrmFltValidateBase::reportFile() const {
    return services_.programFolder / std::string(analysis::kReportFileName);
}

// Example: " 456 " trims to "456" and is returned; "45" gives an empty string.
std::string TfrmFltValidateBase::readSingleCode() const {
    std::string code = base::trimmed(utf8(edtAChip_->text()));
    return code.size() == kCodeLength ? code : std::string();
}

// Does nothing without draw data; otherwise the picked draw result, if any, replaces the field's
// text, cut to three characters.
void TfrmFltValidateBase::pickSingleCode() {
    if (!services_.db) return;
    auto result = pickDrawResult(*services_.db, services_.dialogs, services_.clock, services_.programFolder, this);
    if (result) edtAChip_->setText(qs(*result).left(kCodeLength));
}

void TfrmFltValidateBase::runValidation(app::ValidateMode mode) {
    // Shows the mode's tab first, so a call that does not come from the tab's own button also
    // switches to it.
    tabs_->setCurrentIndex(static_cast<int>(mode));
    // The single code, the show-all choice, the indicators' history and selected issue, and the
    // History tab's issue count are all read at the moment of the call.
    app::ValidationSource source{services_.programFolder,       readSingleCode(),
                                 chkValidateAll_->isChecked(),  services_.indicators.history,
                                 services_.indicators.selectedIssue, edtIssue_->value()};
    auto gathered = app::gatherValidationLines(mode, source);
    // A failed gathering shows its message. It is shown as plain information, or as a warning that
    // puts the focus back on the code field. Such a warning is dropped while the window is hidden.
    if (!gathered.ok()) {
        if (!gathered.warning) {
            services_.dialogs.information(gathered.message);
        } else if (isVisible()) {
            services_.dialogs.warning(gathered.message);
            edtAChip_->setFocus();
        }
        return;
    }
    // buildReport is the subclass's; its failure, like a failed file write, shows
    // kValidationFailed followed by the message and leaves the previous report on screen.
    auto report = buildReport(gathered.lines, gathered.showAll);
    if (!report.ok()) {
        services_.dialogs.warning(std::string(app::kValidationFailed) + report.message);
        return;
    }
    // The report file is written before the markup is shown, so a failed write leaves both the
    // browser and markup_ unchanged.
    if (auto written = analysis::writeReportFile(reportFile(), report.markup); !written) {
        services_.dialogs.warning(std::string(app::kValidationFailed) + written.message());
        return;
    }
    showReport(report.markup);
}

void TfrmFltValidateBase::showReport(const std::string& markup) {
    // markup_ is what save writes and reportMarkup returns, not the HTML the browser holds.
    markup_ = markup;
    // Maximum 1 and value 1 fill the bar while setHtml loads; it is emptied again afterwards.
    prgValidate_->setMaximum(1);
    prgValidate_->setValue(1);
    web1_->setHtml(qs(markup_));
    prgValidate_->setValue(0);
}

void TfrmFltValidateBase::print() {
    app::FileChooser chooser(services_.dialogs, services_.config);
    // Only the Failed outcome gets the message; any other outcome of printDocument passes
    // silently.
    if (printDocument(*web1_->document(), windowTitle(), chooser, this) == PrintOutcome::Failed) {
        services_.dialogs.information("对不起，打印失败！\r\n可能您没有正确安装打印机！");
    }
}

void TfrmFltValidateBase::preview() { previewDocument(*web1_->document(), this); }

// Saves markup_, the last shown report, to a chosen .htm file; a cancelled choice does nothing,
// and a failed write shows a general error.
void TfrmFltValidateBase::save() {
    app::FileChooser chooser(services_.dialogs, services_.config);
    auto file = chooser.ChooseSaveFile("网页文件(*.htm;*.html)|*.htm;*.html", std::nullopt, "htm", "过滤校验结果.htm");
    if (!file) return;
    if (!analysis::writeReportFile(*file, markup_)) services_.dialogs.information("对不起，执行保存操作时出现未知错误！");
}

// Saves the raw field text, even an incomplete code, to the INI section before closing; a failed
// write is reported but the dialog still closes.
void TfrmFltValidateBase::done(int result) {
    if (auto written = services_.config.writeString(utf8(objectName()), kCodeKey, utf8(edtAChip_->text())); !written) {
        services_.dialogs.error(written.message());
    }
    QDialog::done(result);
}

}  // namespace cf::ui
