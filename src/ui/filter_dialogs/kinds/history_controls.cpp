/*
 * Small helpers for the history dialogs. They build choice options and lists from string views,
 * named combo boxes, and label-field rows, and they make zero-padded number texts.
 */
#include "ui/filter_dialogs/kinds/history_controls.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>

#include <algorithm>

#include "ui/qt_text.h"

namespace cf::ui {

ChoiceOptions choiceOptions(bool removeByDefault, const QString& remove) {
    ChoiceOptions choice;
    choice.remove = remove;
    choice.removeByDefault = removeByDefault;
    return choice;
}

QStringList textList(std::span<const std::string_view> texts) {
    QStringList list;
    for (std::string_view text : texts) list << qs(text);
    return list;
}

std::vector<Choice> choiceList(std::span<const std::string_view> texts) {
    // Copies the span into a vector because choices takes a vector.
    return choices(std::vector<std::string_view>(texts.begin(), texts.end()));
}

QComboBox* namedComboBox(const char* name, const QStringList& items, QWidget* parent) {
    auto* box = new QComboBox(parent);
    box->setObjectName(QString::fromLatin1(name));
    box->addItems(items);
    return box;
}

QWidget* labelledRow(const QString& label, QWidget* field, QWidget* parent, const QString& after) {
    auto* row = new QWidget(parent);
    auto* layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(new QLabel(label, row));
    // Moves the field under the row, so the row owns it even if it was created with another
    // parent.
    field->setParent(row);
    layout->addWidget(field, 1);
    // The trailing label is added only when `after` is not empty.
    if (!after.isEmpty()) layout->addWidget(new QLabel(after, row));
    return row;
}

std::vector<std::string> numberTexts(int from, int to, int width) {
    std::vector<std::string> texts;
    for (int n = from; n <= to; ++n) {
        std::string text = std::to_string(n);
        // Pads on the left up to `width`. For example, numberTexts(5, 12, 2) gives "05" to "12". A
        // text already at or past `width` is left as it is, because std::max clamps the pad count
        // at 0.
        texts.push_back(std::string(std::max(0, width - static_cast<int>(text.size())), '0') + text);
    }
    return texts;
}

std::vector<std::string> positionCounts() { return numberTexts(0, 3); }

}  // namespace cf::ui
