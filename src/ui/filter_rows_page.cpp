/*
 * Builds one grid row of controls for each FilterRow pointer it is given and keeps the controls
 * and the rows in step. User clicks write straight into the FilterRow, while refresh() paints
 * every row's state back onto the controls. The refreshing_ flag stops that painting from writing
 * back into the rows. Lambdas capture row references, so the rows must outlive the page.
 */
#include "ui/filter_rows_page.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "ui/qt_text.h"

namespace cf::ui {

RowNames advancedRowNames() {
    return {QStringLiteral("chkSupFlt"), QStringLiteral("chkSupFltErr"), QStringLiteral("edtSupFlt"),
            QStringLiteral("btnSupFlt")};
}

RowNames pluginRowNames() {
    return {QStringLiteral("chkDllFlt"), QStringLiteral("chkErrDllFlt"), QStringLiteral("edtDllFlt"),
            QStringLiteral("btnDllFlt")};
}

FilterRowsPage::FilterRowsPage(app::FilterPanel& panel, std::vector<app::FilterRow*> rows, RowNames names,
                               int firstNumber, std::function<void(app::FilterRow&)> edit, QWidget* parent)
    : QWidget(parent), panel_(panel), names_(std::move(names)), rows_(std::move(rows)), edit_(std::move(edit)) {
    auto* column = new QVBoxLayout(this);
    auto* grid = new QGridLayout;
    grid->setVerticalSpacing(2);
    grid->setColumnStretch(2, 1);
    // Control numbers run on from firstNumber: with firstNumber 16, the third row's tick box is
    // named chkSupFlt18 when the advanced names are used.
    for (size_t i = 0; i < rows_.size(); ++i) buildRow(i, firstNumber + static_cast<int>(i), grid);
    column->addLayout(grid);
    column->addStretch();
    refresh();
}

void FilterRowsPage::buildRow(size_t index, int number, QGridLayout* grid) {
    app::FilterRow& row = *rows_[index];
    const QString name = qs(row.name);
    RowWidgets w{new QCheckBox(name, this), new QCheckBox(QStringLiteral("容错"), this), new QLineEdit(this),
                 new QPushButton(QStringLiteral("设置"), this)};
    w.use->setObjectName(names_.tick + QString::number(number));
    w.tolerance->setObjectName(names_.tolerance + QString::number(number));
    w.text->setObjectName(names_.text + QString::number(number));
    w.edit->setObjectName(names_.edit + QString::number(number));
    w.text->setReadOnly(true);
    w.use->setMinimumWidth(96);
    for (QWidget* control : {static_cast<QWidget*>(w.use), static_cast<QWidget*>(w.tolerance),
                             static_cast<QWidget*>(w.text), static_cast<QWidget*>(w.edit)}) {
        control->setToolTip(name);
    }
    // A plug-in's button names its library too.
    if (!row.library.empty()) w.edit->setToolTip(name + QStringLiteral("&_&") + qs(row.library));
    const int r = static_cast<int>(index);
    grid->addWidget(w.use, r, 0);
    grid->addWidget(w.tolerance, r, 1);
    grid->addWidget(w.text, r, 2);
    grid->addWidget(w.edit, r, 3);
    connect(w.use, &QCheckBox::toggled, this, [this, &row](bool on) {
        if (refreshing_) return;
        row.ticked = on;
        // Ticking calls refresh() so the row's text box and edit button are enabled or disabled at
        // once, and the panel re-decides which tolerance boxes are usable.
        refresh();
    });
    connect(w.tolerance, &QCheckBox::toggled, this, [this, &row](bool on) {
        // The tolerance tick only stores its state; it triggers no repaint.
        if (!refreshing_) row.tolerance = on;
    });
    connect(w.edit, &QPushButton::clicked, this, [this, &row] {
        edit_(row);
        // The edit callback may change the row's text or ticks, so the whole page is repainted
        // afterwards.
        refresh();
    });
    widgets_.push_back(w);
}

void FilterRowsPage::refresh() {
    refreshing_ = true;
    for (size_t i = 0; i < rows_.size(); ++i) {
        const auto& row = *rows_[i];
        const auto& w = widgets_[i];
        w.use->setChecked(row.ticked);
        w.tolerance->setChecked(row.tolerance);
        w.tolerance->setEnabled(panel_.toleranceEnabled(row));
        // Line breaks in the stored text show as ";", so "a\r\nb" appears as "a;b".
        w.text->setText(qs(row.text).replace(QStringLiteral("\r\n"), QStringLiteral(";")));
        w.text->setEnabled(row.ticked);
        w.edit->setEnabled(row.ticked);
    }
    refreshing_ = false;
}

}  // namespace cf::ui
