#include "ui/filter_dialogs/dialog_controls.h"

#include <QBoxLayout>
#include <QComboBox>
#include <QLabel>

#include "ui/qt_text.h"

namespace cf::ui {

QStringList textList(std::span<const std::string_view> texts) {
    QStringList list;
    for (std::string_view text : texts) list << qs(text);
    return list;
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
    field->setParent(row);
    layout->addWidget(field, 1);
    if (!after.isEmpty()) layout->addWidget(new QLabel(after, row));
    return row;
}

QComboBox* addLabelledCombo(QBoxLayout* layout, const char* name, const QString& label, QWidget* parent) {
    QComboBox* box = namedComboBox(name, {}, parent);
    layout->addWidget(labelledRow(label, box, parent));
    return box;
}

void selectText(QComboBox* box, std::string_view text) { box->setCurrentIndex(box->findText(qs(text))); }

}  // namespace cf::ui
