/*
 * Shows the rows of app::CommonFilterFrame as a grid and keeps widgets and model in step. A widget
 * change copies that row into the model through storeRow, then refresh() redraws every row,
 * because the model decides which boxes and ticks are enabled. refreshing_ stops the signals that
 * refresh() itself fires from writing back. The header buttons and label clicks change the model
 * through its own methods and then refresh.
 */
#include "ui/common_filter_widget.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QVBoxLayout>

#include "ui/qt_text.h"

namespace cf::ui {

namespace {

// One item per integer from low to high inclusive, so an item's text is its value. The list is
// empty when low exceeds high.
QComboBox* rangeBox(const QString& name, int low, int high, QWidget* parent) {
    auto* box = new QComboBox(parent);
    box->setObjectName(name);
    for (int v = low; v <= high; ++v) box->addItem(QString::number(v));
    box->setMinimumContentsLength(2);
    return box;
}

void showValue(QComboBox* box, const std::string& value) {
    // findText gives -1 for a value not in the list, which leaves the box with no selection.
    box->setCurrentIndex(box->findText(qs(value)));
}

}  // namespace

TfrmCommFlt::TfrmCommFlt(app::CommonFilterFrame& model, QWidget* parent) : QWidget(parent), model_(model) {
    setObjectName("TfrmCommFlt");
    setToolTip(QStringLiteral("常规过滤"));
    auto* column = new QVBoxLayout(this);
    auto* head = new QHBoxLayout;
    head->addWidget(new QLabel(QStringLiteral("符合以下条件保留"), this));
    head->addStretch();
    auto* all = new QPushButton(QStringLiteral("全选"), this);
    auto* tolerance = new QPushButton(QStringLiteral("容错"), this);
    // Both buttons act on the model and then redraw, so enabled states follow the new ticks.
    connect(all, &QPushButton::clicked, this, [this] { model_.toggleTicks(); refresh(); });
    connect(tolerance, &QPushButton::clicked, this, [this] { model_.toggleTolerance(); refresh(); });
    head->addWidget(all);
    head->addWidget(tolerance);
    column->addLayout(head);
    auto* grid = new QGridLayout;
    grid->setVerticalSpacing(2);
    // Column 5, right of the tolerance tick, takes the spare width so the rows stay packed at the
    // left.
    grid->setColumnStretch(5, 1);
    for (int row = 0; row < app::kCommonRowCount; ++row) buildRow(row, grid);
    column->addLayout(grid);
    column->addStretch();
    refresh();
}

void TfrmCommFlt::buildRow(int row, QGridLayout* grid) {
    // The row's spec supplies its item name and the bounds of its min and max lists.
    const auto& offer = app::commonRowSpecs()[static_cast<size_t>(row)];
    const int n = row + 1;
    auto* use = new QCheckBox(this);
    use->setObjectName(QStringLiteral("chk%1").arg(n));
    auto* min = rangeBox(QStringLiteral("cbbMin%1").arg(n), offer.minLow, offer.minHigh, this);
    auto* label = new QLabel(QStringLiteral("≤ %1 ≤").arg(qs(offer.item)), this);
    label->setObjectName(QStringLiteral("lbl%1").arg(n));
    label->setToolTip(qs(offer.item));
    label->setAlignment(Qt::AlignCenter);
    auto* max = rangeBox(QStringLiteral("cbbMax%1").arg(n), offer.maxLow, offer.maxHigh, this);
    auto* tolerance = new QCheckBox(QStringLiteral("容错"), this);
    tolerance->setObjectName(QStringLiteral("chkErr%1").arg(n));
    grid->addWidget(use, row, 0);
    grid->addWidget(min, row, 1);
    grid->addWidget(label, row, 2);
    grid->addWidget(max, row, 3);
    grid->addWidget(tolerance, row, 4);
    rows_[static_cast<size_t>(row)] = {use, min, max, tolerance, label};
    // The frame watches the label's events so a left click can ask the assistant.
    label->installEventFilter(this);
    // Skipped while refresh() sets the widgets. Otherwise each setChecked or setCurrentIndex would
    // store a half-updated row back into the model.
    auto changed = [this, row] {
        if (refreshing_) return;
        storeRow(row);
        refresh();
    };
    connect(use, &QCheckBox::toggled, this, changed);
    connect(tolerance, &QCheckBox::toggled, this, changed);
    connect(min, qOverload<int>(&QComboBox::currentIndexChanged), this, changed);
    connect(max, qOverload<int>(&QComboBox::currentIndexChanged), this, changed);
}

void TfrmCommFlt::setAssistant(std::function<std::string(const std::string& item)> open) {
    assistant_ = std::move(open);
    // Labels show a pointing hand only while an assistant is set.
    for (const RowWidgets& w : rows_) w.label->setCursor(assistant_ ? Qt::PointingHandCursor : Qt::ArrowCursor);
}

bool TfrmCommFlt::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::MouseButtonRelease && static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton) {
        // Finds the row whose label was released on. The event is still passed on afterwards.
        for (int row = 0; row < app::kCommonRowCount; ++row)
            if (rows_[static_cast<size_t>(row)].label == watched) askAssistant(row);
    }
    return QWidget::eventFilter(watched, event);
}

void TfrmCommFlt::askAssistant(int row) {
    if (!assistant_) return;
    const std::string answer = assistant_(std::string(app::commonRowSpecs()[static_cast<size_t>(row)].item));
    // The answer, empty when the user took none, is handed to the model to parse before the rows
    // are redrawn.
    model_.applyAssistantRanges(answer);
    refresh();
}

void TfrmCommFlt::storeRow(int row) {
    const auto& w = rows_[static_cast<size_t>(row)];
    auto& r = model_.rows[static_cast<size_t>(row)];
    r.ticked = w.use->isChecked();
    r.tolerance = w.tolerance->isChecked();
    // The shown text is stored rather than the index, matching refresh(), which looks the value up
    // by text.
    r.min = utf8(w.min->currentText());
    r.max = utf8(w.max->currentText());
}

void TfrmCommFlt::refresh() {
    refreshing_ = true;
    for (int row = 0; row < app::kCommonRowCount; ++row) {
        const auto& w = rows_[static_cast<size_t>(row)];
        const auto& r = model_.rows[static_cast<size_t>(row)];
        w.use->setChecked(r.ticked);
        w.tolerance->setChecked(r.tolerance);
        showValue(w.min, r.min);
        showValue(w.max, r.max);
        // Enabled states are asked of the model on every refresh, so ticking a row can enable or
        // disable its boxes.
        w.min->setEnabled(model_.boxesEnabled(row));
        w.max->setEnabled(model_.boxesEnabled(row));
        w.tolerance->setEnabled(model_.toleranceEnabled(row));
    }
    refreshing_ = false;
}

}  // namespace cf::ui
