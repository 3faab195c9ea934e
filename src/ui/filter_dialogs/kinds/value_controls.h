#pragma once
// Small pieces the value filter dialogs build their controls from.

#include <QString>

#include <string_view>

class QBoxLayout;
class QComboBox;
class QWidget;

namespace cf::ui {

// A combo box named `name` after its label, in a row of its own.
QComboBox* addLabelledCombo(QBoxLayout* layout, const char* name, const QString& label, QWidget* parent);

// Selects the entry shown as `text`; none when it is not offered.
void selectText(QComboBox* box, std::string_view text);

}  // namespace cf::ui
