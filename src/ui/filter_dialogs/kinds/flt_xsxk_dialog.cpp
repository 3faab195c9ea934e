/*
 * Builds the 号码生克 editor. Position combos show names and store "1" to "3" as item data. Position B
 * is refilled with the other two positions whenever A changes. conditionFields reads position A,
 * digit A, relation, position B and the B digits in that order, and showConditionFields writes
 * them back. A history button opens a statistics page when the context supplies a way to do so.
 */
#include "ui/filter_dialogs/kinds/flt_xsxk_dialog.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

#include "app/filter_dialogs/history_all_lines.h"
#include "app/filter_dialogs/number_texts.h"
#include "ui/filter_dialogs/code_boxes.h"
#include "ui/filter_dialogs/dialog_controls.h"
#include "ui/filter_dialogs/radio_choice_group.h"
#include "ui/filter_dialogs/val_sel_frame.h"
#include "ui/qt_text.h"

namespace cf::ui {

namespace {

// Positions are stored as 1 (hundreds) to 3 (ones).
std::string positionNumber(const QComboBox* box) { return utf8(box->currentData().toString()); }

// A number not offered gives -1 from findData, so the box is left with no selection.
void showPosition(QComboBox* box, const std::string& number) { box->setCurrentIndex(box->findData(qs(number))); }

}  // namespace

TfrmFltXSXK::TfrmFltXSXK(const app::FilterDialogContext& context, QWidget* parent)
    : TFltSupBaseForm(context, 449, "号码生克", ChoiceOptions{}, parent) {
    cbxBitA_ = namedComboBox("cbxBitA", {}, this);
    // Entry i shows kPositionNames[i] and stores i + 1: hundreds "1", tens "2", ones "3".
    for (int i = 0; i < 3; ++i) cbxBitA_->addItem(qs(app::kPositionNames[i]), QString::number(i + 1));
    cbxCodeA_ = namedComboBox("cbxCodeA", digitChoices(), this);
    auto* rowA = labelledRow(QStringLiteral("号   码A："), cbxBitA_, this);
    rowA->layout()->addWidget(cbxCodeA_);
    relation_ = new RadioChoiceGroup(QStringLiteral("生克关系："),
                                      {{"rdbBorn", QStringLiteral("相生(出A号则必出任一B号)"), "S"},
                                       {"rdbRestrain", QStringLiteral("相克(出A号必不出任一B号)"), "K"}},
                                      0, this);
    cbxBitB_ = namedComboBox("cbxBitB", {}, this);
    digitsB_ = new TfraValSel(QStringLiteral("选择B号"), TfraValSel::Mode::Range, 5, this);
    digitsB_->setValues(app::numberTexts(0, 9));
    editorLayout()->addWidget(rowA);
    editorLayout()->addWidget(relation_);
    editorLayout()->addWidget(labelledRow(QStringLiteral("号   码B："), cbxBitB_, this));
    editorLayout()->addWidget(digitsB_, 1);
    editorLayout()->addWidget(historyButton());
    // Connecting first and then calling positionAChosen once fills B before any field is read.
    connect(cbxBitA_, &QComboBox::currentIndexChanged, this, &TfrmFltXSXK::positionAChosen);
    positionAChosen();
    setAssistantButtons(true, false);
}

// "历史统计" opens the statistics window on the page of digit pairs of the
// hundreds and tens; a dialog opened without that window leaves it disabled.
QPushButton* TfrmFltXSXK::historyButton() {
    auto* button = addLaterButton("btnHisStat", QStringLiteral("历史统计"), this);
    // The button is wired only when openStatPage is set. The callable is copied into the slot.
    if (const auto& open = context().openStatPage) {
        button->setEnabled(true);
        connect(button, &QPushButton::clicked, this, [open] { open(kPairPage); });
    }
    return button;
}

// Position B is one of the two others.
void TfrmFltXSXK::positionAChosen() {
    // Example: A at index 1 (tens) leaves B with hundreds ("1") and ones ("3"), and index 0
    // selects hundreds.
    cbxBitB_->clear();
    for (int i = 0; i < cbxBitA_->count(); ++i)
        if (i != cbxBitA_->currentIndex()) cbxBitB_->addItem(cbxBitA_->itemText(i), cbxBitA_->itemData(i));
    cbxBitB_->setCurrentIndex(0);
}

// Position A, digit A, relation, position B, B digits.
std::optional<filters::BodyFields> TfrmFltXSXK::conditionFields() {
    // Positions come from item data; digit A comes from its shown text.
    return filters::BodyFields{positionNumber(cbxBitA_), utf8(cbxCodeA_->currentText()), relation_->stored(),
                               positionNumber(cbxBitB_), digitsB_->text()};
}

// A body short of its fixed places shows nothing.
void TfrmFltXSXK::showConditionFields(const filters::BodyFields& fields) {
    // fields[3] is position B. Checking it first ensures every earlier field is present before any
    // widget changes.
    if (fields[3].empty()) return;
    // A must be set before B. Changing A rebuilds B's entries, which would throw away a B chosen
    // earlier.
    showPosition(cbxBitA_, fields[0]);
    // Digit A is matched by text; a digit not offered leaves no selection.
    cbxCodeA_->setCurrentIndex(cbxCodeA_->findText(qs(fields[1])));
    relation_->showStored(fields[2]);
    showPosition(cbxBitB_, fields[3]);
    digitsB_->setText(fields[4]);
}

}  // namespace cf::ui
