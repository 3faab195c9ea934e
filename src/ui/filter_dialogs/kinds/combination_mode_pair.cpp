/*
 * Puts two radio buttons into one QButtonGroup, exclusive by default and owned by `owner`. Each
 * side's controls stay enabled only while that side's button is checked.
 */
#include "ui/filter_dialogs/kinds/combination_mode_pair.h"

#include <QButtonGroup>
#include <QRadioButton>

namespace cf::ui {

void pairModes(const ModeSide& first, const ModeSide& second, QObject* owner, std::function<void()> switched) {
    auto* group = new QButtonGroup(owner);
    group->addButton(first.button);
    group->addButton(second.button);
    // Both sides are captured by copy, so the caller's ModeSide objects need not outlive the call.
    const auto enable = [first, second] {
        for (QWidget* control : first.controls) control->setEnabled(first.button->isChecked());
        for (QWidget* control : second.controls) control->setEnabled(second.button->isChecked());
    };
    // Applied once immediately so the controls reflect the starting check state before any toggle.
    enable();
    // Every change of side toggles the first button, one way or the other.
    QObject::connect(first.button, &QRadioButton::toggled, owner, [enable, switched = std::move(switched)] {
        enable();
        if (switched) switched();
    });
}

}  // namespace cf::ui
