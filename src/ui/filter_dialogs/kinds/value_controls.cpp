/*
 * Helpers for the value dialogs: a labelled combo in its own row, and choosing a combo entry by
 * its text.
 */
#include "ui/filter_dialogs/kinds/value_controls.h"

#include <QBoxLayout>
#include <QComboBox>
#include <QLabel>

#include "ui/qt_text.h"

namespace cf::ui {

QComboBox* addLabelledCombo(QBoxLayout* layout, const char* name, const QString& label, QWidget* parent) {
    // The row layout has no parent; addLayout puts it under `layout`.
    auto* row = new QHBoxLayout;
    auto* box = new QComboBox(parent);
    box->setObjectName(QString::fromLatin1(name));
    row->addWidget(new QLabel(label, parent));
    row->addWidget(box, 1);
    layout->addLayout(row);
    return box;
}

void selectText(QComboBox* box, std::string_view text) {
    // Text not offered gives index -1, which clears the selection.
    box->setCurrentIndex(box->findText(qs(text)));
}

}  // namespace cf::ui
