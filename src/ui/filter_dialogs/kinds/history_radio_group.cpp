/*
 * A titled row of radio buttons that maps the checked button to its option's stored text and back.
 * It emits changed once for each new choice and offers itself as a key part.
 */
#include "ui/filter_dialogs/kinds/history_radio_group.h"

#include <QHBoxLayout>
#include <QRadioButton>

namespace cf::ui {

HistoryRadioGroup::HistoryRadioGroup(const QString& title, std::vector<RadioOption> options, size_t chosen,
                                     QWidget* parent)
    : QGroupBox(title, parent), options_(std::move(options)) {
    auto* row = new QHBoxLayout(this);
    for (const RadioOption& option : options_) {
        auto* button = new QRadioButton(option.shown, this);
        button->setObjectName(QString::fromLatin1(option.name));
        row->addWidget(button);
        buttons_.push_back(button);
        // Only the button turning on emits changed. The one turning off is ignored, so one switch
        // gives one signal.
        connect(button, &QRadioButton::toggled, this, [this](bool on) {
            if (on) emit changed();
        });
    }
    row->addStretch();
    // `chosen` must index an existing option.
    buttons_[chosen]->setChecked(true);
}

std::string HistoryRadioGroup::stored() const {
    for (size_t i = 0; i < buttons_.size(); ++i)
        if (buttons_[i]->isChecked()) return options_[i].stored;
    return {};
}

void HistoryRadioGroup::showStored(const std::string& stored) {
    // A stored text that no option has selects the last button. If options share a stored text,
    // the last match wins.
    size_t chosen = buttons_.size() - 1;
    for (size_t i = 0; i < options_.size(); ++i)
        if (options_[i].stored == stored) chosen = i;
    buttons_[chosen]->setChecked(true);
}

KeyPart HistoryRadioGroup::keyPart() {
    // The key part reads through stored() and writes through showStored().
    return {this, [this]() -> std::optional<std::string> { return stored(); },
            [this](const std::string& text) { showStored(text); }};
}

}  // namespace cf::ui
