/*
 * Edits a list of plan files, each ticked or not for batch tolerance, together with a tolerance
 * range, and validates or runs them. The list widget is the only store: planList reads entries and
 * tolerance from the widgets each time, and setPlanList writes them back. The list is loaded from
 * the last batch file on first show and written there whenever the dialog closes through done;
 * load and save use user-chosen .3db files. Validate and run both convert entries through
 * toPlanArray and stop with its refusal text.
 */
#include "ui/batch_flt_window.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QVBoxLayout>

#include "app/batch_run.h"
#include "app/file_chooser.h"
#include "ui/filter_dialogs/filter_dialog_frame.h"
#include "ui/qt_text.h"

namespace cf::ui {

namespace {

// Each pair is a description and a pattern separated by "|", as the file chooser expects.
constexpr std::string_view kPlanFilter = "过滤设置文件(*.flt)|*.flt|投注方案文件(*.3dp)|*.3dp";
constexpr std::string_view kListFilter = "批量方案过滤文件(*.3db)|*.3db";
constexpr std::string_view kAddAgain = "该过滤方案文件已经存在，确实需要再次添加吗？\r\n";
constexpr std::string_view kDeleteAll = "确实要删除列表中的全部文件吗？\r\n备注：这些文件只是从列表中删除，不会被从硬盘删除！";
// Upper bound for both batch tolerance spin boxes.
constexpr int kToleranceLimit = 10000;

// A tick on an item marks that plan for batch tolerance, as the note under the list asks.
QListWidgetItem* planItem(const app::BatchPlanEntry& entry) {
    auto* item = new QListWidgetItem(qs(entry.path));
    item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
    item->setCheckState(entry.ticked ? Qt::Checked : Qt::Unchecked);
    return item;
}

// Disabled until chkCanErr_ is ticked; createPage connects the check box to setEnabled.
QSpinBox* toleranceField(const char* name, QWidget* parent) {
    auto* field = new QSpinBox(parent);
    field->setObjectName(QString::fromUtf8(name));
    field->setRange(0, kToleranceLimit);
    field->setEnabled(false);
    return field;
}

}  // namespace

TfrmBatchFlt::TfrmBatchFlt(BatchFltContext context, QWidget* parent) : QDialog(parent), context_(std::move(context)) {
    setObjectName(QStringLiteral("frmBatchFlt"));
    setWindowTitle(QStringLiteral("批量方案过滤"));
    auto* tabs = new QTabWidget(this);
    tabs->addTab(createPage(), QStringLiteral(" 批量过滤设置 "));
    auto* buttons = new QHBoxLayout;
    const std::pair<const char*, const char*> commands[] = {{"btnLoad", "调出设置"},     {"btnSave", "保存设置"},
                                                            {"btnValidate", "过滤校验"}, {"btnRun", "批量过滤"},
                                                            {"btnClose", "关 闭"}};
    std::vector<QPushButton*> made;
    for (const auto& [name, text] : commands) {
        made.push_back(namedButton(name, QString::fromUtf8(text), this));
        buttons->addWidget(made.back());
    }
    // The indices follow the order of the commands array, so reordering the array changes which
    // handler each button gets.
    connect(made[0], &QPushButton::clicked, this, &TfrmBatchFlt::loadList);
    connect(made[1], &QPushButton::clicked, this, &TfrmBatchFlt::saveList);
    connect(made[2], &QPushButton::clicked, this, &TfrmBatchFlt::validate);
    connect(made[3], &QPushButton::clicked, this, &TfrmBatchFlt::runBatch);
    // Close goes through accept and so through done, which saves the list.
    connect(made[4], &QPushButton::clicked, this, &QDialog::accept);
    auto* column = new QVBoxLayout(this);
    column->addWidget(tabs, 1);
    column->addLayout(buttons);
    // refreshCount reads lstFileList_, so it must run after createPage has built the list.
    refreshCount();
}

QWidget* TfrmBatchFlt::createPage() {
    auto* page = new QWidget(this);
    auto* caption = new QLabel(QStringLiteral("       — 过滤文件"), page);
    auto* tolerantAll = namedButton("btnCanErr", QStringLiteral("容错"), page);
    lstFileList_ = new QListWidget(page);
    lstFileList_->setObjectName(QStringLiteral("lstFileList"));
    lblFileCount_ = new QLabel(page);
    lblFileCount_->setObjectName(QStringLiteral("lblFileCount"));
    auto* note = new QLabel(QStringLiteral(" 注意：请在需要批量容错的过滤方案前打勾。"), page);
    chkCanErr_ = new QCheckBox(page);
    chkCanErr_->setObjectName(QStringLiteral("chkCanErr"));
    edtCanErr1_ = toleranceField("edtCanErr1", page);
    edtCanErr2_ = toleranceField("edtCanErr2", page);
    auto* heading = new QHBoxLayout;
    heading->addWidget(tolerantAll);
    heading->addWidget(caption, 1);
    auto* tolerance = new QHBoxLayout;
    tolerance->addWidget(chkCanErr_);
    tolerance->addWidget(edtCanErr1_);
    tolerance->addWidget(new QLabel(QStringLiteral("≤批量容错≤"), page));
    tolerance->addWidget(edtCanErr2_);
    tolerance->addStretch();
    tolerance->addWidget(lblFileCount_);
    auto* list = new QVBoxLayout;
    list->addLayout(heading);
    list->addWidget(lstFileList_, 1);
    list->addWidget(note);
    list->addLayout(tolerance);
    auto* edits = new QVBoxLayout;
    const std::pair<const char*, const char*> commands[] = {{"btnAdd", "添加文件"},    {"btnDelete", "删除文件"},
                                                            {"btnDeleteAll", "全部删除"}, {"btnUp", "文件上移"},
                                                            {"btnDown", "文件下移"}};
    std::vector<QPushButton*> made;
    for (const auto& [name, text] : commands) {
        made.push_back(namedButton(name, QString::fromUtf8(text), page));
        edits->addWidget(made.back());
    }
    edits->addStretch();
    auto* row = new QHBoxLayout(page);
    row->addLayout(list, 1);
    row->addLayout(edits);
    connect(made[0], &QPushButton::clicked, this, &TfrmBatchFlt::addFiles);
    connect(made[1], &QPushButton::clicked, this, &TfrmBatchFlt::deleteFiles);
    connect(made[2], &QPushButton::clicked, this, &TfrmBatchFlt::deleteAll);
    // A step of -1 moves the current file up and +1 moves it down.
    connect(made[3], &QPushButton::clicked, this, [this] { moveSelected(-1); });
    connect(made[4], &QPushButton::clicked, this, [this] { moveSelected(1); });
    connect(tolerantAll, &QPushButton::clicked, this, &TfrmBatchFlt::flipTicks);
    connect(chkCanErr_, &QCheckBox::toggled, edtCanErr1_, &QWidget::setEnabled);
    connect(chkCanErr_, &QCheckBox::toggled, edtCanErr2_, &QWidget::setEnabled);
    // Selection changes and tick changes both keep the "current/total" label up to date.
    connect(lstFileList_, &QListWidget::currentRowChanged, this, &TfrmBatchFlt::refreshCount);
    connect(lstFileList_, &QListWidget::itemChanged, this, &TfrmBatchFlt::refreshCount);
    return page;
}

app::BatchPlanList TfrmBatchFlt::planList() const {
    app::BatchPlanList list;
    for (int i = 0; i < lstFileList_->count(); ++i) {
        const auto* item = lstFileList_->item(i);
        list.entries.push_back({utf8(item->text()), item->checkState() == Qt::Checked});
    }
    // The spin values are read even when the check box is off; effectiveTolerance or the batch run
    // decides what an unticked range means.
    list.tolerance = {chkCanErr_->isChecked(), edtCanErr1_->value(), edtCanErr2_->value()};
    return list;
}

void TfrmBatchFlt::setPlanList(const app::BatchPlanList& list) {
    lstFileList_->clear();
    for (const auto& entry : list.entries) lstFileList_->addItem(planItem(entry));
    // Checking the box enables the spin boxes through the toggled connection; with tolerance off,
    // the spin values stay as they were.
    chkCanErr_->setChecked(list.tolerance.on);
    if (list.tolerance.on) {
        edtCanErr1_->setValue(list.tolerance.min);
        edtCanErr2_->setValue(list.tolerance.max);
    }
    refreshCount();
}

std::filesystem::path TfrmBatchFlt::lastBatchFile() const {
    return context_.programFolder / app::kLastBatchFile;
}

void TfrmBatchFlt::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    // loaded_ limits the load to the first show, so reopening keeps the user's edits; a read that
    // returns no list leaves the list empty.
    if (loaded_) return;
    loaded_ = true;
    if (auto list = app::readBatchPlanFile(lastBatchFile())) setPlanList(*list);
}

// Every close path, including reject, goes through done, so the list is saved each time; a failed
// write only warns and the dialog still closes.
void TfrmBatchFlt::done(int result) {
    if (auto s = app::writeBatchPlanFile(lastBatchFile(), planList()); !s) context_.dialogs.warning(s.message());
    QDialog::done(result);
}

void TfrmBatchFlt::addFiles() {
    app::FileChooser chooser(context_.dialogs, context_.config);
    // The current entries are captured once, so duplicates are checked only against files already
    // listed, by exact path string; a file picked twice in one choice is added twice without a
    // question. New files start unticked.
    const auto current = planList().entries;
    for (const auto& file : chooser.ChooseOpenFiles(kPlanFilter, std::nullopt)) {
        const std::string path = file.string();
        const bool listed = std::any_of(current.begin(), current.end(), [&](const auto& e) { return e.path == path; });
        if (listed && !context_.dialogs.question(std::string(kAddAgain) + path)) continue;
        lstFileList_->addItem(planItem({path, false}));
    }
    refreshCount();
}

void TfrmBatchFlt::deleteFiles() {
    // Deleting a QListWidgetItem removes it from its list.
    for (auto* item : lstFileList_->selectedItems()) delete item;
    if (auto* item = lstFileList_->currentItem(); item && lstFileList_->selectedItems().isEmpty()) delete item;
    refreshCount();
}

void TfrmBatchFlt::deleteAll() {
    if (!context_.dialogs.question(kDeleteAll)) return;
    lstFileList_->clear();
    refreshCount();
}

void TfrmBatchFlt::moveSelected(int step) {
    const int row = lstFileList_->currentRow();
    const int target = row + step;
    // With no current item the row is -1 and nothing moves; moves past either end are ignored.
    if (row < 0 || target < 0 || target >= lstFileList_->count()) return;
    // The item is taken and reinserted whole, so its tick moves with it, and the current row
    // follows it.
    auto* item = lstFileList_->takeItem(row);
    lstFileList_->insertItem(target, item);
    lstFileList_->setCurrentRow(target);
    refreshCount();
}

void TfrmBatchFlt::flipTicks() {
    const int count = lstFileList_->count();
    // A list with fewer than two files, or one whose first file is unticked, gets every file
    // ticked; otherwise every file is unticked. For example, three files with the first ticked all
    // become unticked.
    const bool tick = count < 2 || lstFileList_->item(0)->checkState() != Qt::Checked;
    for (int i = 0; i < count; ++i) lstFileList_->item(i)->setCheckState(tick ? Qt::Checked : Qt::Unchecked);
    refreshCount();
}

void TfrmBatchFlt::loadList() {
    app::FileChooser chooser(context_.dialogs, context_.config);
    auto file = chooser.ChooseOpenFile(kListFilter, std::nullopt);
    // A cancelled chooser or a failed read leaves the list as it was.
    if (!file) return;
    if (auto list = app::readBatchPlanFile(*file)) setPlanList(*list);
}

void TfrmBatchFlt::saveList() {
    app::FileChooser chooser(context_.dialogs, context_.config);
    // The suggested file name is the selected issue followed by "批量方案", with extension 3db.
    auto file = chooser.ChooseSaveFile(kListFilter, std::nullopt, "3db", context_.selectedIssue + "批量方案");
    if (!file) return;
    if (auto s = app::writeBatchPlanFile(*file, planList()); !s) context_.dialogs.warning(s.message());
}

void TfrmBatchFlt::validate() {
    const auto list = planList();
    auto array = app::toPlanArray(list.entries);
    if (!array.refusal.empty()) {
        context_.dialogs.warning(array.refusal);
        return;
    }
    // Nothing happens when no validate callback was given.
    if (context_.validate) context_.validate(std::move(array.plans), app::effectiveTolerance(list.tolerance));
}

void TfrmBatchFlt::runBatch() {
    const auto list = planList();
    const auto files = bets::WorkingFiles::in(base::ProgramFolder(context_.programFolder));
    std::string message;
    std::error_code ec;
    // The error_code overload makes a filesystem error count as a missing bets file instead of
    // throwing.
    if (!std::filesystem::exists(files.current, ec)) {
        message = app::kBatchNoBets;
    } else if (auto array = app::toPlanArray(list.entries); !array.refusal.empty()) {
        message = array.refusal;
    } else {
        // The question callback lets the batch run ask the user through this window's dialogs
        // while it works.
        app::BatchServices services{context_.filters,
                                    [this](const std::string& q) { return context_.dialogs.question(q); },
                                    context_.progress, context_.programFolder};
        message = app::runBatchFiltering(array.plans, list.tolerance, files, services).message;
        // betSetChanged is emitted after every run, whatever message the run returns.
        emit betSetChanged();
    }
    // One message is shown in all three cases: no bets file, a refusal, or the run's own result.
    context_.dialogs.information(message);
}

void TfrmBatchFlt::refreshCount() {
    // currentRow is -1 when no file is current, so the label shows 0/n.
    const int selected = lstFileList_->currentRow() + 1;
    lblFileCount_->setText(QStringLiteral("%1/%2").arg(selected).arg(lstFileList_->count()));
}

}  // namespace cf::ui
