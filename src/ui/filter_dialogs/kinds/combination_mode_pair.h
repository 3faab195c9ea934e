#pragma once
// Two ways of describing a condition (定位 / 任意位, 定位 / 不定位), each a
// radio button with its own controls; the buttons may sit in different
// boxes.

#include <functional>
#include <vector>

class QObject;
class QRadioButton;
class QWidget;

namespace cf::ui {

struct ModeSide {
    QRadioButton* button = nullptr;
    std::vector<QWidget*> controls;
};

// Makes the two buttons one choice: the chosen side's controls are enabled,
// the other's disabled. `switched` runs after every change of side.
void pairModes(const ModeSide& first, const ModeSide& second, QObject* owner, std::function<void()> switched = {});

}  // namespace cf::ui
