/*
 * TfrmBaseShotQuery builds the window and runs the query, while TfrmShotQuery supplies the drawn
 * code, the check and the prize templates through four virtuals. The derived constructor runs
 * initialize, which fills the issue list, builds the templates and only then enables the query
 * button. The first show sets the starting drawn code. A query checks that the bet file exists,
 * enables the templates for the chosen range, runs the check and reloads the grid from the
 * database in order_. Closing writes the drawn code back to the configuration.
 */
#include "ui/shot_query_dialog.h"

#include <QApplication>
#include <QComboBox>
#include <QFrame>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTableView>
#include <QVBoxLayout>

#include "app/config_keys.h"
#include "app/file_chooser.h"
#include "base/trim.h"
#include "core/bets/working_files.h"
#include "ui/code_select_frame.h"
#include "ui/draw_maintenance_dialog.h"
#include "ui/hour_glass.h"
#include "ui/qt_text.h"
#include "ui/shot_result_model.h"
#include "ui/named_button.h"

namespace cf::ui {

namespace {

// Serves as both the dialog's object name and its configuration section.
constexpr const char* kWindowName = "frmShotQuery";

// All buttons in this window are 84 pixels wide.
QPushButton* button(const char* name, const char* text, QWidget* parent) { return textButton(name, text, parent, 84); }

// The status pane has one line: the message's lines side by side.
QString oneLine(std::string_view message) {
    // Example: "A\r\n\r\nB" becomes "A  B"; empty lines are dropped.
    QStringList lines = qs(message).split(QStringLiteral("\r\n"), Qt::SkipEmptyParts);
    return lines.join(QStringLiteral("  "));
}

}  // namespace

TfrmBaseShotQuery::TfrmBaseShotQuery(data::Tdm3D& db, app::Dialogs& dialogs, base::TExtIniFile& config,
                                     std::filesystem::path programFolder, std::string selectedIssue,
                                     const app::Clock& clock, app::Progress& progress, QWidget* parent)
    : QDialog(parent), db_(db), dialogs_(dialogs), config_(config), programFolder_(std::move(programFolder)),
      selectedIssue_(std::move(selectedIssue)), clock_(clock), progress_(progress) {
    setObjectName(kWindowName);
    setWindowTitle(qs(analysis::kShotQueryCaption));
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(createCodeRow());
    layout->addWidget(createQueryRow());
    layout->addWidget(createGrid(), 1);
    status_ = new QLabel(this);
    status_->setObjectName("stbResult");
    status_->setFrameShape(QFrame::StyledPanel);
    status_->setFrameShadow(QFrame::Sunken);
    status_->setMinimumHeight(fontMetrics().height() + 8);
    layout->addWidget(status_);
    layout->addLayout(createBottomRow());
    resize(460, 480);
    setMinimumSize(460, 360);  // the code row whole and a few result rows
}

TfrmBaseShotQuery::~TfrmBaseShotQuery() = default;

QWidget* TfrmBaseShotQuery::createCodeRow() {
    auto* box = new QWidget(this);
    cbxIssue_ = new QComboBox(box);
    cbxIssue_->setObjectName("cbxIssue");
    cbxIssue_->setMinimumContentsLength(10);
    codeSelect_ = new TfraCodeSelect(box);
    auto* history = button("btnComplexInput", "历史记录", box);
    connect(history, &QPushButton::clicked, this, [this] { btnComplexInputClick(); });
    auto* row = new QHBoxLayout(box);
    row->setContentsMargins(0, 0, 0, 0);
    row->addWidget(new QLabel(QStringLiteral("开奖期号："), box));
    row->addWidget(cbxIssue_);
    row->addSpacing(12);
    row->addWidget(new QLabel(QStringLiteral("开奖号码："), box));
    row->addWidget(codeSelect_);
    row->addStretch(1);
    row->addWidget(history);
    return box;
}

QWidget* TfrmBaseShotQuery::createQueryRow() {
    auto* box = new QWidget(this);
    cbxFW_ = new QComboBox(box);
    cbxFW_->setObjectName("cbxFW");
    cbxFW_->addItem(qs(analysis::kShotRangeAll));
    btnQuery_ = button("btnQuery", "中奖查询", box);
    btnQuery_->setDefault(true);
    btnQuery_->setEnabled(false);  // until the templates are built
    auto* save = button("btnSave", "保存结果", box);
    connect(btnQuery_, &QPushButton::clicked, this, [this] { btnQueryClick(); });
    connect(save, &QPushButton::clicked, this, [this] { btnSaveClick(); });
    auto* row = new QHBoxLayout(box);
    row->setContentsMargins(0, 0, 0, 0);
    row->addWidget(new QLabel(QStringLiteral("查询范围："), box));
    row->addWidget(cbxFW_);
    row->addStretch(1);
    row->addWidget(btnQuery_);
    row->addWidget(save);
    return box;
}

QWidget* TfrmBaseShotQuery::createGrid() {
    model_ = new ShotResultModel(this);
    grid_ = new QTableView(this);
    grid_->setObjectName("DBGrid1");
    grid_->setModel(model_);
    grid_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grid_->setSelectionBehavior(QAbstractItemView::SelectRows);
    grid_->setSelectionMode(QAbstractItemView::SingleSelection);
    grid_->verticalHeader()->setVisible(false);
    grid_->verticalHeader()->setDefaultSectionSize(fontMetrics().height() + 8);
    QHeaderView* header = grid_->horizontalHeader();
    header->setSectionsClickable(true);
    // One width for each of the model's four columns.
    header->resizeSection(0, 60);
    header->resizeSection(1, 120);
    header->resizeSection(2, 80);
    header->resizeSection(3, 80);
    // The bet takes the room the window has beyond the four widths.
    header->setSectionResizeMode(1, QHeaderView::Stretch);
    // DBGrid1TitleClick ignores clicks until a result has been loaded.
    connect(header, &QHeaderView::sectionClicked, this, [this](int column) { DBGrid1TitleClick(column); });
    return grid_;
}

QLayout* TfrmBaseShotQuery::createBottomRow() {
    auto* close = button("btnClose", "关 闭", this);
    // accept goes through done, so closing with this button also saves the drawn code.
    connect(close, &QPushButton::clicked, this, &QDialog::accept);
    auto* row = new QHBoxLayout;
    row->addStretch(1);
    row->addWidget(close);
    return row;
}

// A base constructor cannot reach derived overrides of virtual functions, so buildTemplates can
// only run from here, after the derived object exists.
void TfrmBaseShotQuery::initialize() {
    fillIssues();
    // If building fails, the query button stays disabled and the user is warned.
    if (buildTemplates())
        btnQuery_->setEnabled(true);
    else
        dialogs_.warning(analysis::kShotTemplatesMissing);
}

void TfrmBaseShotQuery::fillIssues() {
    for (const auto& issue : db_.AllIssues()) cbxIssue_->addItem(qs(issue));
    const int chosen = cbxIssue_->findText(qs(selectedIssue_));
    // An issue missing from the list falls back to the first entry.
    cbxIssue_->setCurrentIndex(chosen >= 0 ? chosen : 0);
    // Only the user's choices change the code; filling the list does not.
    connect(cbxIssue_, &QComboBox::currentIndexChanged, this, [this] { cbxIssueChange(); });
}

std::filesystem::path TfrmBaseShotQuery::betFile() const {
    // Recomputed on each call from the program folder: the "current" working bet file.
    return bets::WorkingFiles::in(base::ProgramFolder(programFolder_)).current;
}

// The draw of the chosen issue or the newest before it; else the newest
// draw; else the code of the last session.
std::string TfrmBaseShotQuery::initialCode() const {
    std::string code = db_.ResultAtOrBefore(db_.LotteryId(), selectedIssue_, 0);
    // Only the newest result is trimmed; the config value comes last, with an empty default.
    if (code.empty()) code = base::trimmed(db_.NewestResult());
    if (code.empty()) code = config_.readString(kWindowName, app::config::kLastChipKey, "");
    return code;
}

void TfrmBaseShotQuery::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    // setDrawnCode is virtual, so the starting code is set here rather than in the base
    // constructor. shown_ keeps later show events from overwriting a code the user has entered.
    if (shown_) return;
    shown_ = true;
    setDrawnCode(initialCode());
}

void TfrmBaseShotQuery::cbxIssueChange() { setDrawnCode(db_.ResultOf(utf8(cbxIssue_->currentText()))); }

void TfrmBaseShotQuery::btnComplexInputClick() {
    // When the picker returns no value, the drawn code stays unchanged.
    if (const auto result = pickDrawResult(db_, dialogs_, clock_, programFolder_, this)) setDrawnCode(*result);
}

void TfrmBaseShotQuery::btnQueryClick() {
    // Checked first, so a missing file costs no work and shows no wait cursor.
    if (!std::filesystem::exists(betFile())) {
        dialogs_.information(analysis::kShotQueryNoBetFile);
        return;
    }
    std::string message;
    {
        // The inner braces end hourGlass before the status text and the message box appear.
        const HourGlass hourGlass;
        // The first entry of cbxFW_ is kShotRangeAll, so index 0 passes true along with the
        // current text.
        analysis::enableTemplates(templates_, cbxFW_->currentIndex() == 0, utf8(cbxFW_->currentText()));
        message = runCheck();
        // The grid is reloaded after every check, whatever its message says.
        reopenResult();
    }
    status_->setText(oneLine(message));
    dialogs_.information(message);
}

void TfrmBaseShotQuery::reopenResult() {
    // From now on, header clicks re-sort the result.
    resultOpen_ = true;
    // A failed read, returned as an empty optional, shows an empty grid.
    model_->setRows(db_.ShotResults(order_).value_or(std::vector<data::ShotResultRow>{}));
}

void TfrmBaseShotQuery::DBGrid1TitleClick(int column) {
    if (!resultOpen_) return;
    // Every click sorts ascending by the clicked column, and the indicator always shows ascending.
    order_ = ShotResultModel::orderOf(column);
    grid_->horizontalHeader()->setSortIndicatorShown(true);
    grid_->horizontalHeader()->setSortIndicator(column, Qt::AscendingOrder);
    reopenResult();
}

void TfrmBaseShotQuery::btnSaveClick() {
    // Checks the rows currently shown, not the database.
    if (model_->rows().empty()) {
        dialogs_.warning(analysis::kShotResultEmpty);
        return;
    }
    app::FileChooser chooser(dialogs_, config_);
    const auto file = chooser.ChooseSaveFile(analysis::kShotSaveTypes, std::nullopt, analysis::kShotSaveExtension,
                                             selectedIssue_ + "中奖查询结果");
    if (!file) return;
    // A failed save is reported but leaves the dialog open.
    if (auto saved = analysis::saveShotResults(*file, model_->rows()); !saved) dialogs_.information(saved.message());
}

void TfrmBaseShotQuery::done(int result) {
    // A failed write is reported, but the dialog still closes.
    if (auto s = config_.writeString(kWindowName, app::config::kLastChipKey, drawnCode()); !s)
        dialogs_.error(s.message());
    QDialog::done(result);
}

TfrmShotQuery::TfrmShotQuery(data::Tdm3D& db, app::Dialogs& dialogs, base::TExtIniFile& config,
                             std::filesystem::path programFolder, std::string selectedIssue,
                             const app::Clock& clock, app::Progress& progress, QWidget* parent)
    : TfrmBaseShotQuery(db, dialogs, config, std::move(programFolder), std::move(selectedIssue), clock, progress,
                        parent) {
    // Called last, so every override is in place when it runs.
    initialize();
}

std::string TfrmShotQuery::drawnCode() const { return codeSelect().code(); }

void TfrmShotQuery::setDrawnCode(std::string_view code) { codeSelect().setCode(code); }

std::string TfrmShotQuery::runCheck() {
    return analysis::runShotCheck(db(), templates(), drawnCode(), betFile(), progress());
}

bool TfrmShotQuery::buildTemplates() {
    // An empty template list makes initialize warn the user and keep querying disabled.
    templates() = analysis::shotTemplates();
    return !templates().empty();
}

}  // namespace cf::ui
