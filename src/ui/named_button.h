#pragma once
// A push button found by its object name, as the windows' tests find them.

#include <QPushButton>

namespace cf::ui {

// `text` is UTF-8; the button is at least `minimumWidth` wide (0: as its text needs).
inline QPushButton* textButton(const char* name, const char* text, QWidget* parent, int minimumWidth = 0) {
    auto* button = new QPushButton(QString::fromUtf8(text), parent);
    button->setObjectName(QString::fromLatin1(name));
    if (minimumWidth > 0) button->setMinimumWidth(minimumWidth);
    return button;
}

}  // namespace cf::ui
