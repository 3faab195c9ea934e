/*
 * Builds a list of bet codes from the position selectors in TfraChipCode and writes that list to
 * the working bet file. The add and replace buttons generate straight codes from the current
 * selections and either merge them into the list or swap the list for them. setCodes rebuilds the
 * QListWidget from a CodeList and refreshes the count label, so every change to the list goes
 * through it or through deleteCode. The OK button passes codes() to tools::addCodesToFile, reports
 * a failure through dialogs_ and then accepts the dialog.
 */
#include "ui/add_chip_dialog.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

#include "core/bets/bet_generation.h"
#include "tools/add_codes.h"
#include "ui/chip_code_frame.h"
#include "ui/filter_dialogs/filter_dialog_frame.h"
#include "ui/list_edit_buttons.h"
#include "ui/qt_text.h"
#include "ui/random_source.h"

namespace cf::ui {

// Delegates with randomSource(), so the four-argument constructor is the only one that builds the
// controls.
TfrmAddChip::TfrmAddChip(app::Dialogs& dialogs, std::filesystem::path workingFile, QWidget* parent)
    : TfrmAddChip(dialogs, std::move(workingFile), randomSource(), parent) {}

TfrmAddChip::TfrmAddChip(app::Dialogs& dialogs, std::filesystem::path workingFile, bets::RandomInt random,
                         QWidget* parent)
    : QDialog(parent), dialogs_(dialogs), workingFile_(std::move(workingFile)) {
    setObjectName(QStringLiteral("frmAddChip"));
    setWindowTitle(QStringLiteral("添加投注号码"));
    // The random source moves into the selector frame, and the dialog keeps no RandomInt of its
    // own.
    chipCode_ = new TfraChipCode(std::move(random), this);
    chipCode_->setObjectName(QStringLiteral("fraChipCode"));
    const ListEditButtons buttons = createListEditButtons(this);
    lstChipCode_ = new QListWidget(this);
    lstChipCode_->setObjectName(QStringLiteral("lstChipCode"));
    lblCount_ = new QLabel(this);
    lblCount_->setObjectName(QStringLiteral("lblCount"));
    chkDelRepeat_ = new QCheckBox(QStringLiteral("添加投注后删除重复号码"), this);
    chkDelRepeat_->setObjectName(QStringLiteral("chkDelRepeat"));
    // Duplicate removal is on by default. The checkbox is read only when addToResult writes the
    // codes out.
    chkDelRepeat_->setChecked(true);
    auto* ok = namedButton("btnOK", QStringLiteral("添加到投注结果栏"), this);
    auto* cancel = namedButton("btnCancel", QStringLiteral("取消"), this);

    auto* list = new QVBoxLayout;
    list->addWidget(lstChipCode_, 1);
    list->addWidget(lblCount_);
    auto* top = new QHBoxLayout;
    top->addWidget(chipCode_);
    // The stretch pushes the edit buttons to the top of their column.
    buttons.layout->addStretch();
    top->addWidget(buttons.column);
    top->addLayout(list);
    auto* bottom = new QHBoxLayout;
    bottom->addWidget(chkDelRepeat_);
    bottom->addStretch();
    bottom->addWidget(ok);
    bottom->addWidget(cancel);
    auto* column = new QVBoxLayout(this);
    column->addLayout(top, 1);
    column->addLayout(bottom);

    connect(buttons.add, &QPushButton::clicked, this, &TfrmAddChip::appendCodes);
    connect(buttons.replace, &QPushButton::clicked, this, &TfrmAddChip::replaceCodes);
    connect(buttons.remove, &QPushButton::clicked, this, &TfrmAddChip::deleteCode);
    connect(buttons.clear, &QPushButton::clicked, this, &TfrmAddChip::clearCodes);
    // The clicked row is made current first because deleteCode removes the current row, not the
    // clicked item.
    connect(lstChipCode_, &QListWidget::itemDoubleClicked, this, [this](QListWidgetItem* item) {
        lstChipCode_->setCurrentItem(item);
        deleteCode();
    });
    connect(lstChipCode_, &QListWidget::currentRowChanged, this, &TfrmAddChip::showCount);
    connect(ok, &QPushButton::clicked, this, &TfrmAddChip::addToResult);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    // Sets the label before any code exists, so it shows "0/0".
    showCount();
}

bets::CodeList TfrmAddChip::codes() const {
    bets::CodeList list;
    // The list widget is the only store of the codes, and they are read back from its item texts
    // in row order.
    for (int i = 0; i < lstChipCode_->count(); ++i) list.push_back(utf8(lstChipCode_->item(i)->text()));
    return list;
}

// A position without digits yields no codes.
bets::CodeList TfrmAddChip::selectedCodes() const {
    // generateCodes returns a variant. Anything other than a CodeList gives an empty list, so
    // append and replace then add nothing.
    auto generated = bets::generateCodes(chipCode_->selections(), bets::PlayType::Straight, bets::kBoxBoth);
    if (const auto* codes = std::get_if<bets::CodeList>(&generated)) return *codes;
    return {};
}

void TfrmAddChip::setCodes(const bets::CodeList& codes) {
    lstChipCode_->clear();
    for (const auto& code : codes) lstChipCode_->addItem(qs(code));
    showCount();
}

void TfrmAddChip::appendCodes() {
    bets::CodeList all = codes();
    const bets::CodeList added = selectedCodes();
    // New codes follow the existing ones, and duplicates stay in the list. Duplicates can only be
    // dropped by chkDelRepeat_ when the codes are written.
    all.insert(all.end(), added.begin(), added.end());
    setCodes(all);
}

// With nothing selected this empties the list.
void TfrmAddChip::replaceCodes() { setCodes(selectedCodes()); }

void TfrmAddChip::deleteCode() {
    const int row = lstChipCode_->currentRow();
    // currentRow() is -1 when no row is current, and then nothing is deleted.
    if (row < 0) return;
    // takeItem detaches the item from the list, which no longer owns it, so it is deleted here.
    delete lstChipCode_->takeItem(row);
    showCount();
}

void TfrmAddChip::clearCodes() { setCodes({}); }

void TfrmAddChip::showCount() {
    // currentRow is 0-based, hence the +1. For example, with the third of five rows selected the
    // label reads "3/5". With no selected item the first number is 0.
    const int selected = lstChipCode_->selectedItems().isEmpty() ? 0 : lstChipCode_->currentRow() + 1;
    lblCount_->setText(QStringLiteral("%1/%2").arg(selected).arg(lstChipCode_->count()));
}

void TfrmAddChip::addToResult() {
    // The whole list is written, not only the latest selections, with the checkbox state passed as
    // the duplicate-removal flag.
    const auto status = tools::addCodesToFile(workingFile_, codes(), chkDelRepeat_->isChecked());
    if (!status) dialogs_.error(status.message());
    accept();
}

}  // namespace cf::ui
