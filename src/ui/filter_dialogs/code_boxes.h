#pragma once
// Three digit boxes for the hundreds, tens and ones of a code (a result to
// compare with, a banker pattern): each offers the given characters and
// holds at most one of them.

#include <QWidget>

#include <array>
#include <string>
#include <string_view>

class QComboBox;

namespace cf::ui {

struct CodeBoxNames {
    std::array<const char*, 3> objectNames;  // e.g. cbxHun, cbxTen, cbxOne
    std::array<QString, 3> labels;           // shown before each box; may be empty
};

class CodeBoxes : public QWidget {
    Q_OBJECT
public:
    // `choices` is what every box offers ("0".."9", or "*" and the digits);
    // editable boxes also take typed text.
    CodeBoxes(const CodeBoxNames& names, const QStringList& choices, bool editable, QWidget* parent = nullptr);

    // The three boxes' texts in order.
    std::string text() const;
    // True when every box holds exactly one character.
    bool complete() const;
    // One character per box; a missing one empties its box.
    void setText(std::string_view code);
    QComboBox* box(int position) const { return boxes_[static_cast<size_t>(position)]; }

signals:
    void changed();

private:
    std::array<QComboBox*, 3> boxes_{};
};

// "0" to "9".
QStringList digitChoices();

}  // namespace cf::ui
