/*
 * Lays out one radio button per option in a single row and maps the checked button to its option's
 * stored text and back. The buttons share the group box as parent, so Qt's auto-exclusive radios
 * keep at most one checked. Any button toggling on emits changed(), including a change made by
 * showStored(). keyPart() wraps stored() and showStored() as the two halves of a key-and-values
 * part.
 */
#include "ui/filter_dialogs/radio_choice_group.h"

#include <QHBoxLayout>
#include <QRadioButton>

namespace cf::ui {

RadioChoiceGroup::RadioChoiceGroup(const QString& title, std::vector<RadioOption> options, size_t chosen,
                                   QWidget* parent, OtherText other)
    : QGroupBox(title, parent), options_(std::move(options)), other_(other) {
    auto* row = new QHBoxLayout(this);
    for (const RadioOption& option : options_) {
        auto* button = new QRadioButton(option.shown, this);
        button->setObjectName(QString::fromLatin1(option.name));
        row->addWidget(button);
        buttons_.push_back(button);
        connect(button, &QRadioButton::toggled, this, [this](bool on) {
            if (on) emit changed();
        });
    }
    row->addStretch();
    // The connections already exist here, so this first check emits changed(), before any outside
    // slot can be connected.
    buttons_[chosen]->setChecked(true);
}

std::string RadioChoiceGroup::stored() const {
    for (size_t i = 0; i < buttons_.size(); ++i)
        if (buttons_[i]->isChecked()) return options_[i].stored;
    return {};
}

void RadioChoiceGroup::showStored(const std::string& stored) {
    for (size_t i = 0; i < options_.size(); ++i)
        if (options_[i].stored == stored) return buttons_[i]->setChecked(true);
    // With KeepsChoice an unknown text changes nothing.
    if (other_ == OtherText::ChoosesLast) buttons_.back()->setChecked(true);
}

KeyPart RadioChoiceGroup::keyPart() {
    return {this, [this]() -> std::optional<std::string> { return stored(); },
            [this](const std::string& text) { showStored(text); }};
}

}  // namespace cf::ui
