#include "ui/filter_dialogs/dialog_controls.h"

#include <QBoxLayout>
#include <QComboBox>
#include <QLabel>

#include "app/filter_dialogs/issue_draws.h"
#include "data/lot_func.h"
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

namespace {
constexpr int kResultRole = Qt::UserRole + 1;
}

QComboBox* issueComboBox(const number::IndicatorContext& ctx, QWidget* parent) {
    QComboBox* box = namedComboBox("cbxIssue", {}, parent);
    const std::vector<number::Draw> draws = app::drawsUpToSelected(ctx);
    QStringList shown;
    shown.reserve(static_cast<qsizetype>(draws.size()));
    for (const number::Draw& draw : draws) shown << qs(data::T3DLotFunc::ConvertIssue(draw.issue));
    // One insertion, then the data: a long history fills the list at once.
    box->addItems(shown);
    for (int i = 0; i < box->count(); ++i) {
        box->setItemData(i, qs(draws[static_cast<size_t>(i)].issue));
        box->setItemData(i, qs(draws[static_cast<size_t>(i)].result), kResultRole);
    }
    return box;
}

std::string chosenIssue(const QComboBox* box) { return utf8(box->currentData().toString()); }

std::string chosenResult(const QComboBox* box) { return utf8(box->currentData(kResultRole).toString()); }

}  // namespace cf::ui
