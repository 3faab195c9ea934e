/*
 * Builds the recommendation dialog: one check box per basis from tools::vouchBases(), a 3×3 button
 * grid, and a read-only two-column result table with a count label. The ticks reach vouch_.Bases
 * only through copyTicks, which runs just before vouch_ recommends and before save builds its
 * default file name. So both use the boxes as they stand at that moment. Recommend, delete and
 * clear each change the result inside vouch_ and then rebuild the whole table from vouch_.Result()
 * with showResult. "投 注" accepts only when the result is non-empty, and chipText hands out the
 * joined codes only after that acceptance.
 */
#include "ui/vouch_dialog.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

#include <algorithm>
#include <set>

#include "app/file_chooser.h"
#include "base/text_file.h"
#include "tools/vouch_files.h"
#include "ui/help_viewer.h"
#include "ui/named_button.h"
#include "ui/qt_text.h"

namespace cf::ui {

namespace {

// Prompts passed to in_.dialogs. The hard line breaks in kNote wrap the note within the left
// column.
constexpr std::string_view kDeleteQuestion = "你真的要删除选择的投注号码吗?";
constexpr std::string_view kClearQuestion = "你真的要清空投注结果吗?";
constexpr std::string_view kEmptyResult = "推荐结果为空，请先执行推荐操作！";
constexpr std::string_view kChooseFolder = "请选择目录";
constexpr const char* kNote =
    "注：智能荐号是按照一定\n的算法对历史数据进行智\n能统计而产生投注号码，\n虽有一定的中奖概率但不\n能保证百分之百中奖，请\n参考使用！";

// "012" shows as "0 1 2".
QString spaced(const std::string& code) {
    // A space goes before every character except the first, so there is no trailing space.
    // deleteSelected strips these spaces again to get the code back.
    QString text;
    for (char c : code) text += (text.isEmpty() ? QString() : QStringLiteral(" ")) + QChar::fromLatin1(c);
    return text;
}

}  // namespace

// vouch_ is built from in_.programFolder after in_ has taken the moved inputs. This works because
// in_ is declared before vouch_ and is therefore initialised first.
TfrmVouch::TfrmVouch(VouchInputs inputs, QWidget* parent)
    : QDialog(parent), in_(std::move(inputs)), vouch_(in_.programFolder) {
    setObjectName("frmVouch");
    setWindowTitle(QStringLiteral("智能荐号"));
    auto* layout = new QHBoxLayout(this);

    auto* left = new QVBoxLayout;
    auto* bases = new QGroupBox(QStringLiteral("荐号依据"), this);
    auto* grid = new QGridLayout(bases);
    // A basis's numeric value is used as its index. Box i goes to row i/2, column i%2 (basis 3
    // lands at row 1, column 1), is named chk(i+1), and fills boxes_[i], which copyTicks maps back
    // to vouch_.Bases[i].
    for (const auto basis : tools::vouchBases()) {
        const int i = static_cast<int>(basis);
        auto* box = new QCheckBox(qs(tools::vouchBasisCaption(basis)), bases);
        box->setObjectName(QStringLiteral("chk%1").arg(i + 1));
        grid->addWidget(box, i / 2, i % 2);
        boxes_[static_cast<std::size_t>(i)] = box;
    }
    left->addWidget(bases);
    auto* note = new QLabel(QString::fromUtf8(kNote), this);
    note->setObjectName("lblNote");
    left->addWidget(note);
    left->addStretch();

    auto* buttons = new QGridLayout;
    auto* btnExec = textButton("btnExec", "推荐", this);
    auto* btnDel = textButton("btnDel", "删除", this);
    auto* btnClear = textButton("btnClear", "清空结果", this);
    auto* btnSave = textButton("btnSave", "保 存", this);
    auto* btnAllCreate = textButton("btnAllCreate", "批量生成", this);
    btnSel_ = textButton("btnSel", "选", this);
    auto* btnChip = textButton("btnChip", "投 注", this);
    auto* btnReturn = textButton("btnReturn", "关 闭", this);
    auto* btnHelp = textButton("btnHelpBase", "帮 助 ", this);
    // The nine buttons in reading order. Index i goes to row i/3, column i%3, so btnSel_ (index 5)
    // sits at row 1, column 2.
    QPushButton* const order[] = {btnExec, btnDel,  btnClear,  btnSave, btnAllCreate,
                                  btnSel_, btnChip, btnReturn, btnHelp};
    for (int i = 0; i < 9; ++i) buttons->addWidget(order[i], i / 3, i % 3);
    left->addLayout(buttons);
    layout->addLayout(left);

    auto* right = new QVBoxLayout;
    // Starts with no rows; showResult sets the row count. Column 0 holds the 1-based row number
    // and column 1 the spaced code.
    lstResult_ = new QTableWidget(0, 2, this);
    lstResult_->setObjectName("lstResult");
    lstResult_->setHorizontalHeaderLabels({QStringLiteral(" 注号"), QStringLiteral(" 投注结果")});
    lstResult_->verticalHeader()->hide();
    lstResult_->horizontalHeader()->setStretchLastSection(true);
    // Whole rows, several at once, and no editing. The text that deleteSelected reads back is
    // therefore exactly what showResult wrote.
    lstResult_->setSelectionBehavior(QAbstractItemView::SelectRows);
    lstResult_->setSelectionMode(QAbstractItemView::ExtendedSelection);
    lstResult_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    right->addWidget(lstResult_);
    auto* count = new QHBoxLayout;
    count->addWidget(new QLabel(QStringLiteral("共"), this));
    lblCount_ = new QLabel(QStringLiteral("0"), this);
    lblCount_->setObjectName("lblCount");
    // Room for "1000" from the start: the label sits in the gap of "共      注".
    lblCount_->setMinimumWidth(lblCount_->fontMetrics().horizontalAdvance(QStringLiteral("00000")));
    lblCount_->setAlignment(Qt::AlignCenter);
    count->addWidget(lblCount_);
    count->addWidget(new QLabel(QStringLiteral("注"), this));
    count->addStretch();
    right->addLayout(count);
    // Stretch factor 1 gives all extra width to the result side.
    layout->addLayout(right, 1);

    connect(btnExec, &QPushButton::clicked, this, &TfrmVouch::recommend);
    connect(btnDel, &QPushButton::clicked, this, &TfrmVouch::deleteSelected);
    connect(btnClear, &QPushButton::clicked, this, &TfrmVouch::clearResult);
    connect(btnSave, &QPushButton::clicked, this, &TfrmVouch::save);
    connect(btnAllCreate, &QPushButton::clicked, this, &TfrmVouch::generateBatch);
    connect(btnSel_, &QPushButton::clicked, this, &TfrmVouch::toggleAll);
    connect(btnChip, &QPushButton::clicked, this, &TfrmVouch::chip);
    // Closing through reject leaves result() not Accepted, so chipText then returns an empty
    // string.
    connect(btnReturn, &QPushButton::clicked, this, &TfrmVouch::reject);
    connect(btnHelp, &QPushButton::clicked, this,
            [this] { showHelpPage(kVouchHelpPage, in_.programFolder, this, &in_.dialogs); });
    resize(560, 460);
}

// Only chip() calls accept() here. Any other way of closing yields an empty string, even when
// codes exist.
std::string TfrmVouch::chipText() const {
    if (result() != QDialog::Accepted) return {};
    return base::joinLines(vouch_.Result());
}

// Box i is copied to basis i for every box, all at once, just before the ticks are needed.
void TfrmVouch::copyTicks() {
    for (std::size_t i = 0; i < boxes_.size(); ++i) vouch_.Bases[i] = boxes_[i]->isChecked();
}

// The batch call receives no bases from the boxes, so all of them are cleared first.
void TfrmVouch::untickAll() {
    for (auto* box : boxes_) box->setChecked(false);
}

void TfrmVouch::showResult() {
    const auto& codes = vouch_.Result();
    // The selection is cleared before the rebuild so rows selected in the old table do not stay
    // selected. setRowCount both grows and shrinks the table. For example, codes {"123","456"}
    // give rows ("1","1 2 3") and ("2","4 5 6"), and the label reads 2.
    lstResult_->clearSelection();
    lstResult_->setRowCount(static_cast<int>(codes.size()));
    for (int r = 0; r < static_cast<int>(codes.size()); ++r) {
        lstResult_->setItem(r, 0, new QTableWidgetItem(QString::number(r + 1)));
        lstResult_->setItem(r, 1, new QTableWidgetItem(spaced(codes[static_cast<std::size_t>(r)])));
    }
    lblCount_->setText(QString::number(codes.size()));
}

void TfrmVouch::recommend() {
    copyTicks();
    // On failure the message is shown and the table keeps its previous content.
    if (const auto done = vouch_.Recommend(in_.context); !done) {
        in_.dialogs.information(done.message());
        return;
    }
    showResult();
}

void TfrmVouch::deleteSelected() {
    // The question comes first, so it is asked even when the table is empty.
    if (!in_.dialogs.question(kDeleteQuestion) || lstResult_->rowCount() == 0) return;
    std::set<int> rows;
    // selectedItems returns one item per cell, so each selected row appears twice (once per
    // column). The set removes the duplicates and orders the rows.
    for (const auto* item : lstResult_->selectedItems()) rows.insert(item->row());
    bets::CodeList selected;
    // The code is rebuilt from column 1 by removing spaces: "1 2 3" becomes "123".
    for (const int r : rows) selected.push_back(utf8(lstResult_->item(r, 1)->text().remove(QLatin1Char(' '))));
    vouch_.RemoveCodes(selected);
    showResult();
}

void TfrmVouch::clearResult() {
    if (!in_.dialogs.question(kClearQuestion)) return;
    vouch_.ClearResult();
    showResult();
}

void TfrmVouch::save() {
    // The ticks are copied so the basis name in the default file name matches the boxes now. The
    // row count gives the number in the name.
    copyTicks();
    const auto name = tools::vouchFileName(in_.lotteryName, in_.context.selectedIssue,
                                           tools::vouchBasisName(vouch_.Bases), lstResult_->rowCount());
    app::FileChooser chooser(in_.dialogs, in_.config);
    const auto file =
        chooser.ChooseSaveFile(tools::kVouchFileTypes, in_.userFolder, tools::kVouchDefaultExtension, name);
    // No file chosen (for example, the user cancelled) means nothing is written.
    if (!file) return;
    if (const auto saved = tools::saveVouchFile(*file, vouch_.Result()); !saved) in_.dialogs.error(saved.message());
}

void TfrmVouch::generateBatch() {
    untickAll();
    // The folder dialog starts in the program's "User" folder; a cancel returns without generating
    // anything.
    const auto folder = in_.dialogs.chooseFolder(kChooseFolder, in_.programFolder / "User");
    if (!folder) return;
    const auto outcome = tools::generateVouchBatch({*folder, in_.lotteryName, in_.programFolder}, in_.context);
    if (!outcome.status) {
        in_.dialogs.error(outcome.status.message());
        return;
    }
    in_.dialogs.information(tools::kBatchDone);
}

void TfrmVouch::toggleAll() {
    // The first box decides the direction. If it is unticked, every box gets ticked and the button
    // reads "清"; otherwise every box is cleared and it reads "选". With box 0 ticked and the rest
    // clear, all end up clear.
    const bool tick = !boxes_[0]->isChecked();
    for (auto* box : boxes_) box->setChecked(tick);
    btnSel_->setText(tick ? QStringLiteral("清") : QStringLiteral("选"));
}

void TfrmVouch::chip() {
    // An empty result never closes the dialog; the user is told to recommend first.
    if (vouch_.Result().empty()) {
        in_.dialogs.information(kEmptyResult);
        return;
    }
    accept();
}

}  // namespace cf::ui
