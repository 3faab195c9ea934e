/*
 * Builds condition bodies from a key made of parts followed by a frame of ticked values. Each
 * KeyPart has a read and a show function; keyParts reads them in order, and conditionFields adds
 * the values text last. Any change to a combo part refills the frame through the valuesOf_
 * callback, and showConditionFields must show the parts before setting the ticks so that the
 * refill does not wipe them.
 */
#include "ui/filter_dialogs/key_value_dialog.h"


#include <QComboBox>
#include <QVBoxLayout>

#include "ui/filter_dialogs/dialog_controls.h"
#include "ui/qt_text.h"

namespace cf::ui {

std::vector<Choice> choices(const std::vector<std::string>& texts) {
    std::vector<Choice> list;
    // Here each text is both what is shown and what is stored.
    for (const std::string& text : texts) list.push_back({qs(text), text});
    return list;
}

std::vector<Choice> choices(std::span<const std::string_view> texts) {
    std::vector<Choice> list;
    for (std::string_view text : texts) list.push_back({qs(text), std::string(text)});
    return list;
}

KeyValueDialog::KeyValueDialog(const app::FilterDialogContext& context, int helpContext, std::string_view kind,
                               const ChoiceOptions& choice, QWidget* parent)
    : TFltSupBaseForm(context, helpContext, kind, choice, parent) {}

QComboBox* KeyValueDialog::addComboPart(const char* name, const QString& label, std::vector<Choice> list) {
    QComboBox* box = namedComboBox(name, {}, this);
    // The stored text travels as the item's user data, so lookups go by stored text rather than by
    // the shown caption.
    for (const Choice& c : list) box->addItem(c.shown, qs(c.stored));
    connect(box, &QComboBox::currentIndexChanged, this, &KeyValueDialog::refillValues);
    // read returns the stored text of the current item; show selects by stored text, and findData
    // returns -1 for an unknown text, which clears the selection.
    addPart({labelledRow(label, box, this),
             [box]() -> std::optional<std::string> { return utf8(box->currentData().toString()); },
             [box](const std::string& text) { box->setCurrentIndex(box->findData(qs(text))); }});
    return box;
}

void KeyValueDialog::addPart(KeyPart part) {
    editorLayout()->addWidget(part.widget);
    parts_.push_back(std::move(part));
}

TfraValSel* KeyValueDialog::addValues(const QString& title, TfraValSel::Mode mode, int columns, ValuesOf valuesOf) {
    // values_ and valuesOf_ have to be set before refillValues, which does nothing while values_
    // is null.
    values_ = new TfraValSel(title, mode, columns, this);
    valuesOf_ = std::move(valuesOf);
    editorLayout()->addWidget(values_, 1);
    refillValues();
    return values_;
}

std::optional<std::vector<std::string>> KeyValueDialog::keyParts() const {
    std::vector<std::string> key;
    for (const KeyPart& part : parts_) {
        auto text = part.read();
        // One part that describes no key makes the whole key absent.
        if (!text) return std::nullopt;
        key.push_back(std::move(*text));
    }
    return key;
}

void KeyValueDialog::refillValues() {
    if (!values_) return;
    std::vector<std::string> key;
    // A refill never stops: a part without a key counts as "".
    for (const KeyPart& part : parts_) key.push_back(part.read().value_or(""));
    values_->setValues(valuesOf_(key));
}

void KeyValueDialog::addRangeAssistant(ItemOf itemOf, AnswerUse use, std::string note) {
    // The key is read when the button asks its question, not when the assistant is added; an
    // incomplete key means the question is not asked.
    auto question = [this, itemOf = std::move(itemOf), note = std::move(note)]() -> std::optional<RangeQuestion> {
        const auto key = keyParts();
        if (!key) return std::nullopt;
        return RangeQuestion{itemOf(*key), note};
    };
    controls()->addWidget(rangeAssistantButton(*this, context(), std::move(question), std::move(use), this));
}

void KeyValueDialog::tickAnswer(const app::AssistantAnswer& answer) {
    // Nothing is ticked unless answerBounds accepts the answer.
    if (app::answerBounds(answer)) values_->tickRange(answer.minimum, answer.maximum);
}

std::optional<filters::BodyFields> KeyValueDialog::conditionFields() {
    auto fields = keyParts();
    // The values text comes after the key parts, matching the codec's field order of key then
    // values.
    if (fields) fields->push_back(values_->text());
    return fields;
}

void KeyValueDialog::showConditionFields(const filters::BodyFields& fields) {
    // Part i shows field i; the field after the last part holds the values.
    for (size_t i = 0; i < parts_.size(); ++i) parts_[i].show(fields[i]);
    // Showing the parts can change which values are offered, so the frame is refilled before the
    // ticks are set; in the other order the refill would clear them.
    refillValues();
    values_->setText(fields[parts_.size()]);
}

}  // namespace cf::ui
