/*
 * Builds the 余数过滤 dialog from a dividend item, a divisor and a list of remainders that depends on
 * the divisor. Changing either combo rebuilds the remainder list, which clears its ticks.
 * Remainders are therefore set only after the divisor, the order kept by showConditionFields and
 * by the assistant's answer. The range assistant is asked about "item/divisor余数", and its answered
 * range is ticked.
 */
#include "ui/filter_dialogs/kinds/flt_mod_dialog.h"

#include <QComboBox>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

#include "app/filter_dialogs/value_all_lines.h"
#include "ui/filter_dialogs/assistant_button.h"
#include "ui/filter_dialogs/dialog_controls.h"
#include "ui/filter_dialogs/val_sel_frame.h"
#include "ui/qt_text.h"

namespace cf::ui {

TfrmFltMod::TfrmFltMod(const app::FilterDialogContext& context, QWidget* parent)
    : TFltSupBaseForm(context, 477, "余数过滤", baseChoice(true, ChoiceOptions{}.remove, QStringLiteral("④过滤操作")), parent) {
    cbxByDiv_ = addLabelledCombo(editorLayout(), "cbxByDiv", QStringLiteral("①选被除数"), this);
    for (std::string_view item : app::modItems()) cbxByDiv_->addItem(qs(item));
    cbxDiv_ = addLabelledCombo(editorLayout(), "cbxDiv", QStringLiteral("②选择除数"), this);
    for (int divisor = app::kFirstDivisor; divisor <= app::kLastDivisor; ++divisor)
        cbxDiv_->addItem(QString::number(divisor));
    // Starts on the last divisor. This index change comes before the connections, so it builds no
    // list by itself.
    cbxDiv_->setCurrentIndex(cbxDiv_->count() - 1);

    remainders_ = new TfraValSel(QStringLiteral("③选择余数"), TfraValSel::Mode::List, 4, this);
    remainders_->setListName(QStringLiteral("chkMod"));
    remainders_->setInvertVisible(false);
    editorLayout()->addWidget(remainders_, 1);
    editorLayout()->addWidget(rangeAssistantButton(
        *this, context,
        [this] {
            return std::optional<RangeQuestion>(
                {utf8(cbxByDiv_->currentText()) + "/" + utf8(cbxDiv_->currentText()) + "余数", {}});
        },
        [this](const app::AssistantAnswer& answer) { tickRemainders(answer); }, this));

    connect(cbxByDiv_, &QComboBox::currentIndexChanged, this, &TfrmFltMod::rebuildRemainders);
    connect(cbxDiv_, &QComboBox::currentIndexChanged, this, &TfrmFltMod::rebuildRemainders);
    // Fills the list for the starting divisor, which the connections above did not see being set.
    rebuildRemainders();
    addAllButton([this] { return app::modAllLines(this->context().indicators); });
    setAssistantButtons(true, true);
}

void TfrmFltMod::rebuildRemainders() { remainders_->setValues(app::remainderTexts(cbxDiv_->currentText().toInt())); }

void TfrmFltMod::tickRemainders(const app::AssistantAnswer& answer) {
    // The list is rebuilt first, so the answer's range is ticked on a fresh list for the current
    // divisor rather than added to earlier ticks.
    rebuildRemainders();
    if (app::answerBounds(answer)) remainders_->tickRange(answer.minimum, answer.maximum);
}

// Item, divisor, remainders.
std::optional<filters::BodyFields> TfrmFltMod::conditionFields() {
    // No condition while either combo has no current item.
    if (cbxByDiv_->currentIndex() < 0 || cbxDiv_->currentIndex() < 0) return std::nullopt;
    return filters::BodyFields{utf8(cbxByDiv_->currentText()), utf8(cbxDiv_->currentText()), remainders_->text()};
}

void TfrmFltMod::showConditionFields(const filters::BodyFields& fields) {
    selectText(cbxByDiv_, fields[0]);
    selectText(cbxDiv_, fields[1]);
    // selectText may leave the divisor index unchanged, and then no signal fires. The explicit
    // rebuild makes sure setText restores the stored remainders on the current divisor's list.
    rebuildRemainders();
    remainders_->setText(fields[2]);
}

}  // namespace cf::ui
