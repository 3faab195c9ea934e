/*
 * Collects bet entries from chosen files and from the working bet file into entries_ and the left
 * list, merges them into counted rows shown in the right grid, and writes the rows whose count
 * falls in the min–max range back to the working file, or saves lines built from the rows to a
 * chosen text file. entries_ and the list grow together through addEntries and are emptied
 * together by clear. merge needs at least two entries and replaces rows_ and the grid on each
 * success. returnBets and save read rows_, which stays empty until a merge succeeds. Only
 * returnBets accepts the dialog.
 */
#include "ui/merge_bets_dialog.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QIntValidator>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <QTreeWidget>
#include <QVBoxLayout>

#include "app/file_chooser.h"
#include "base/text_file.h"
#include "core/bets/bet_file.h"
#include "ui/named_button.h"
#include "ui/qt_text.h"

namespace cf::ui {

namespace {

constexpr std::string_view kCountNotWhole = "计数范围必须是整数！";

// The presets run from kMergeCountLowest to kMergeCountHighest, and any other number can be typed.
// The validator only admits digits up to 99999, but it can leave the text empty, which wholeNumber
// rejects.
QComboBox* countBox(const char* name, int value, QWidget* parent) {
    auto* box = new QComboBox(parent);
    box->setObjectName(QString::fromLatin1(name));
    box->setEditable(true);
    for (int n = tools::kMergeCountLowest; n <= tools::kMergeCountHighest; ++n) box->addItem(QString::number(n));
    box->setValidator(new QIntValidator(0, 99999, box));
    box->setCurrentText(QString::number(value));
    box->setToolTip(qs(tools::kMergeCountHint));
    return box;
}

// The text is trimmed before conversion: " 12 " gives 12, while an empty or partial text gives
// nothing.
std::optional<int> wholeNumber(const QComboBox* box) {
    bool ok = false;
    const int value = box->currentText().trimmed().toInt(&ok);
    return ok ? std::optional<int>(value) : std::nullopt;
}

}  // namespace

TfrmAllInOne::TfrmAllInOne(app::Dialogs& dialogs, base::TExtIniFile& config, bets::WorkingFiles files,
                           app::Progress& progress, QWidget* parent)
    : QDialog(parent), dialogs_(dialogs), config_(config), files_(std::move(files)), progress_(progress) {
    setObjectName("frmAllInOne");
    setWindowTitle(QStringLiteral("合并投注"));
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(createLists(), 1);
    layout->addLayout(createButtons());
    resize(640, 480);
}

QWidget* TfrmAllInOne::createLists() {
    auto* box = new QWidget(this);
    lstResult_ = new QTreeWidget(box);
    lstResult_->setObjectName("lstResult");
    lstResult_->setRootIsDecorated(false);
    lstResult_->setHeaderLabels({QStringLiteral("  注号"), QStringLiteral("  投注结果")});
    lstResult_->setUniformRowHeights(true);
    sgrdResult_ = new QTableWidget(0, 3, box);
    sgrdResult_->setObjectName("sgrdResult");
    sgrdResult_->setHorizontalHeaderLabels({QStringLiteral(" 序号"), QStringLiteral(" 投注结果"), QStringLiteral("计数")});
    sgrdResult_->verticalHeader()->hide();
    sgrdResult_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    auto* layout = new QHBoxLayout(box);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(lstResult_, 1);
    layout->addWidget(sgrdResult_, 1);
    return box;
}

// Each entry ties an object name and a caption to a member slot. The left buttons come first, then
// the count range between stretches, then the right buttons. 取消 calls reject, which writes
// nothing.
QLayout* TfrmAllInOne::createButtons() {
    struct Button {
        const char* name;
        const char* text;
        void (TfrmAllInOne::*action)();
    };
    const Button left[] = {{"btnAdd", "添加", &TfrmAllInOne::addFile},
                           {"btnCurrent", "投注结果", &TfrmAllInOne::addWorkingSet},
                           {"btnClear", "清除", &TfrmAllInOne::clear},
                           {"btnMerge", "合并投注", &TfrmAllInOne::merge}};
    const Button right[] = {{"btnReturn", "返回投注", &TfrmAllInOne::returnBets},
                            {"btnSave", "保存", &TfrmAllInOne::save},
                            {"btnCancel", "取消", &TfrmAllInOne::reject}};
    auto* row = new QHBoxLayout;
    // Each button is at least 72 px wide and is appended to the same row in table order.
    const auto add = [this, row](const Button& b) {
        auto* button = textButton(b.name, b.text, this, 72);
        connect(button, &QPushButton::clicked, this, b.action);
        row->addWidget(button);
    };
    for (const auto& b : left) add(b);
    row->addStretch();
    cbxMin_ = countBox("cbxMin", tools::kMergeDefaultMin, this);
    cbxMax_ = countBox("cbxMax", tools::kMergeDefaultMax, this);
    auto* between = new QLabel(QStringLiteral("≤计数≤"), this);
    between->setToolTip(qs(tools::kMergeCountHint));
    row->addWidget(cbxMin_);
    row->addWidget(between);
    row->addWidget(cbxMax_);
    row->addStretch();
    for (const auto& b : right) add(b);
    return row;
}

// Items go to the list and to entries_ in the same order, so list row i shows entries_[i].
void TfrmAllInOne::addEntries(const std::vector<tools::MergeEntry>& entries) {
    QList<QTreeWidgetItem*> items;
    items.reserve(static_cast<qsizetype>(entries.size()));
    for (const auto& entry : entries) items.append(new QTreeWidgetItem({qs(entry.number), qs(entry.bet)}));
    lstResult_->addTopLevelItems(items);
    entries_.insert(entries_.end(), entries.begin(), entries.end());
}

void TfrmAllInOne::addFile() {
    app::FileChooser chooser(dialogs_, config_);
    // Choosing no file leaves everything as it was.
    const auto file = chooser.ChooseOpenFile(tools::kMergeFileFilter, std::nullopt);
    if (!file) return;
    const auto entries = tools::mergeEntriesOfFile(*file);
    // An unreadable file shows an error and adds nothing.
    if (!entries) return dialogs_.error("文件“" + file->string() + "”无法读取。");
    addEntries(*entries);
}

void TfrmAllInOne::addWorkingSet() {
    // A missing working file gets a warning, which is separate from the read error that an
    // existing but unreadable file gets.
    if (!std::filesystem::exists(files_.current)) return dialogs_.warning(tools::kMergeNoWorkingSet);
    const auto entries = tools::mergeEntriesOfFile(files_.current);
    if (!entries) return dialogs_.error("文件“" + files_.current.string() + "”无法读取。");
    addEntries(*entries);
}

void TfrmAllInOne::clear() {
    lstResult_->clear();
    entries_.clear();
}

void TfrmAllInOne::merge() {
    // The progress is hidden before the status is checked, so it also disappears after a failed
    // merge. A failure leaves rows_ and the grid from the previous merge.
    if (entries_.size() < 2) return dialogs_.information(tools::kMergeTooFewBets);
    progress_.setText(tools::kMergeProgressText);
    progress_.setPosition(0);
    auto merged = tools::mergeBets(entries_);
    progress_.hide();
    if (!merged.status) return dialogs_.information(merged.status.message());
    rows_ = std::move(merged.rows);
    // Setting the row count to zero first drops every old item. Resizing alone would keep the old
    // cells in rows below the new count.
    sgrdResult_->setRowCount(0);
    sgrdResult_->setRowCount(static_cast<int>(rows_.size()));
    for (int r = 0; r < static_cast<int>(rows_.size()); ++r) {
        const auto& row = rows_[static_cast<size_t>(r)];
        const QString cells[] = {QString::number(row.serial), qs(row.bet), QString::number(row.count)};
        for (int c = 0; c < 3; ++c) sgrdResult_->setItem(r, c, new QTableWidgetItem(cells[c]));
    }
}

// Focus goes to the box that failed. When both fail it goes to cbxMin_. A minimum greater than the
// maximum is not rejected here.
std::optional<tools::CountRange> TfrmAllInOne::countRange() {
    const auto min = wholeNumber(cbxMin_);
    const auto max = wholeNumber(cbxMax_);
    if (!min || !max) {
        dialogs_.warning(kCountNotWhole);
        (min ? cbxMax_ : cbxMin_)->setFocus();
        return std::nullopt;
    }
    return tools::CountRange{*min, *max};
}

// Only rows whose count lies in the range are written to the working file. A write error keeps the
// dialog open, and only a successful write accepts it.
void TfrmAllInOne::returnBets() {
    const auto range = countRange();
    if (!range) return;
    if (auto written = bets::WriteBetList(files_.current, tools::betsInCountRange(rows_, *range)); !written)
        return dialogs_.error(written.message());
    accept();
}

void TfrmAllInOne::save() {
    app::FileChooser chooser(dialogs_, config_);
    // "txt" is passed as the default extension. A save, failed or not, leaves the dialog open.
    const auto file = chooser.ChooseSaveFile(tools::kMergeSaveFilter, std::nullopt, "txt", "");
    if (!file) return;
    if (auto written = base::writeTextLines(*file, tools::mergeSaveLines(rows_)); !written)
        dialogs_.error(written.message());
}

}  // namespace cf::ui
