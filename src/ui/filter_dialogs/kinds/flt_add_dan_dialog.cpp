/*
 * Implements the 加胆过滤 editor on TFltSupBaseForm. Two group boxes each hold one radio side.
 * pairModes enables either the three position boxes or the banker field with its picker button.
 * conditionFields writes the checked side as two body fields. showConditionFields reverses this
 * and treats any first field other than "P" as the any-position side.
 */
#include "ui/filter_dialogs/kinds/flt_add_dan_dialog.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "ui/filter_dialogs/code_boxes.h"
#include "ui/filter_dialogs/kinds/combination_digit_picker.h"
#include "ui/filter_dialogs/kinds/combination_mode_pair.h"
#include "ui/qt_text.h"

namespace cf::ui {

TfrmFltAddDan::TfrmFltAddDan(const app::FilterDialogContext& context, QWidget* parent)
    : TFltSupBaseForm(context, 445, "加胆过滤", baseChoice(false), parent) {
    auto* positional = new QGroupBox(this);
    auto* positionalRow = new QHBoxLayout(positional);
    rdbPosition_ = new QRadioButton(QStringLiteral("定位选胆"), positional);
    rdbPosition_->setObjectName(QStringLiteral("rdbPosition"));
    boxes_ = new CodeBoxes({{"cbxHun", "cbxTen", "cbxOne"},
                            {QStringLiteral("百位"), QStringLiteral("十位"), QStringLiteral("个位")}},
                           QStringList{QStringLiteral("*")} + digitChoices(), false, positional);
    // The pattern side starts with "*" in all three positions.
    boxes_->setText("***");
    positionalRow->addWidget(rdbPosition_);
    positionalRow->addWidget(boxes_, 1);

    auto* any = new QGroupBox(this);
    auto* anyRow = new QHBoxLayout(any);
    rdbAny_ = new QRadioButton(QStringLiteral("任意位选胆"), any);
    rdbAny_->setObjectName(QStringLiteral("rdbAny"));
    // Any-position is the starting side. pairModes, called below, reads this state and disables
    // the pattern boxes.
    rdbAny_->setChecked(true);
    edtDan_ = new QLineEdit(any);
    edtDan_->setObjectName(QStringLiteral("edtDan"));
    QPushButton* pick = namedButton("btnSelDan", QStringLiteral("选胆"), any);
    connect(pick, &QPushButton::clicked, this, &TfrmFltAddDan::pickBankers);
    anyRow->addWidget(rdbAny_);
    anyRow->addWidget(new QLabel(QStringLiteral("胆码："), any));
    anyRow->addWidget(edtDan_, 1);
    anyRow->addWidget(pick);

    editorLayout()->addWidget(positional);
    editorLayout()->addWidget(any);
    editorLayout()->addStretch();
    // Called only after both buttons exist and the default is checked, so its first enable pass
    // sees the real state.
    pairModes({rdbPosition_, {boxes_}}, {rdbAny_, {edtDan_, pick}}, this);
    setAssistantButtons(true, false);
}

void TfrmFltAddDan::pickBankers() {
    // The picker is preset from the current text, so digits already typed stay ticked. On accept
    // the field is replaced by the ticked digits ascending: "93x" becomes "39". On cancel the text
    // is left unchanged.
    if (auto digits = pickDigits(utf8(edtDan_->text()), this)) edtDan_->setText(qs(*digits));
}

// "P" and the pattern, or "A" and the banker digits.
std::optional<filters::BodyFields> TfrmFltAddDan::conditionFields() {
    if (rdbPosition_->isChecked()) return filters::BodyFields{"P", boxes_->text()};
    // Typed bankers are only trimmed of surrounding spaces before being stored.
    return filters::BodyFields{"A", utf8(edtDan_->text().trimmed())};
}

void TfrmFltAddDan::showConditionFields(const filters::BodyFields& fields) {
    // Only an exact "P" restores the pattern boxes; every other first field fills the banker text
    // instead.
    if (fields[0] == "P") {
        rdbPosition_->setChecked(true);
        boxes_->setText(fields[1]);
    } else {
        rdbAny_->setChecked(true);
        edtDan_->setText(qs(fields[1]));
    }
}

}  // namespace cf::ui
