/*
 * Lays three combo boxes in a row, each with the same choices and an optional label, and forwards
 * any text change as one changed signal. text, complete and setText read and write all three boxes
 * in order.
 */
#include "ui/filter_dialogs/code_boxes.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>

#include "ui/qt_text.h"

namespace cf::ui {

QStringList digitChoices() {
    QStringList digits;
    for (char d = '0'; d <= '9'; ++d) digits << QString(QChar(d));
    return digits;
}

CodeBoxes::CodeBoxes(const CodeBoxNames& names, const QStringList& choices, bool editable, QWidget* parent)
    : QWidget(parent) {
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    for (size_t i = 0; i < 3; ++i) {
        auto* box = new QComboBox(this);
        box->setObjectName(QString::fromLatin1(names.objectNames[i]));
        box->setEditable(editable);
        box->addItems(choices);
        // Boxes start with no choice made, so a fresh row gives an empty text.
        box->setCurrentIndex(-1);
        if (!names.labels[i].isEmpty()) row->addWidget(new QLabel(names.labels[i], this));
        row->addWidget(box);
        connect(box, &QComboBox::currentTextChanged, this, &CodeBoxes::changed);
        boxes_[i] = box;
    }
    row->addStretch();
}

std::string CodeBoxes::text() const {
    std::string code;
    // Empty boxes add nothing, so boxes holding 1, nothing and 3 give "13"; complete tells this
    // apart from a full code.
    for (QComboBox* box : boxes_) code += utf8(box->currentText().trimmed());
    return code;
}

bool CodeBoxes::complete() const {
    for (QComboBox* box : boxes_)
        if (box->currentText().trimmed().size() != 1) return false;
    return true;
}

void CodeBoxes::setText(std::string_view code) {
    for (size_t i = 0; i < 3; ++i) {
        const QString digit = i < code.size() ? QString(QChar(code[i])) : QString();
        QComboBox* box = boxes_[i];
        const int index = box->findText(digit);
        box->setCurrentIndex(index);
        // findText fails for a character that is not among the choices and clears the selection;
        // an editable box still shows that character as typed text.
        if (box->isEditable()) box->setEditText(digit);
    }
}

}  // namespace cf::ui
