/*
 * Builds the small Qt controls the filter dialogs are assembled from: named combo boxes, rows that
 * put a label before a field, a column of buttons, and the issue combo box. The issue combo box
 * takes its rows from an IssueListModel, and chosenIssue and chosenResult read the stored issue
 * and result back through that model's custom roles. Every widget is created with a Qt parent, so
 * its parent deletes it.
 */
#include "ui/filter_dialogs/dialog_controls.h"

#include <QBoxLayout>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>

#include "app/filter_dialogs/issue_draws.h"
#include "ui/filter_dialogs/filter_dialog_frame.h"
#include "ui/filter_dialogs/issue_list_model.h"
#include "ui/qt_text.h"

namespace cf::ui {

// Keeps the order of `texts`, converting each one with qs.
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
    // Reparents the field so the row owns it, whoever created it; the stretch factor 1 gives the
    // field any spare width beside its labels.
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

// findText gives -1 for a text that is not offered, and index -1 clears the selection.
void selectText(QComboBox* box, std::string_view text) { box->setCurrentIndex(box->findText(qs(text))); }

QComboBox* issueComboBox(const number::IndicatorContext& ctx, QWidget* parent) {
    QComboBox* box = namedComboBox("cbxIssue", {}, parent);
    // The width of a few entries, not of every one: they all have one form.
    box->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    // Twelve characters are enough for an entry shaped like 70120-012, so the box does not have to
    // measure every row.
    box->setMinimumContentsLength(12);
    // The model is parented to the box, so it is deleted together with the box.
    box->setModel(new IssueListModel(app::drawsUpToSelected(ctx), box));
    // The newest draw is chosen when there is one; an empty history leaves nothing selected.
    box->setCurrentIndex(box->count() > 0 ? 0 : -1);
    return box;
}

// With no selection currentData is an invalid QVariant, whose toString is empty, so the result is
// "".
std::string chosenIssue(const QComboBox* box) { return utf8(box->currentData(IssueListModel::kIssueRole).toString()); }

std::string chosenResult(const QComboBox* box) {
    return utf8(box->currentData(IssueListModel::kResultRole).toString());
}

QVBoxLayout* buttonColumn(std::initializer_list<ColumnButton> buttons, QWidget* parent) {
    auto* column = new QVBoxLayout;
    for (const ColumnButton& b : buttons) {
        auto* button = namedButton(b.name, b.text, parent);
        // `parent` is the receiver context, so the connection ends when the parent is destroyed.
        QObject::connect(button, &QPushButton::clicked, parent, b.action);
        column->addWidget(button);
    }
    // The stretch keeps the buttons packed at the top of the column.
    column->addStretch();
    return column;
}

}  // namespace cf::ui
