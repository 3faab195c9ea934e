/*
 * Shows an app::ValueSelection as a wrapping check list and keeps the two in step. selection_
 * holds the ticks, and every change made by code goes to selection_ first and is then painted onto
 * the list by showTicks(). The showing_ flag stops the list's itemChanged signals from writing
 * back while code paints it, so only a user's click reaches setTicked(). The pickers and the 全选,
 * 全清 and 反选 buttons all follow that same path, and fitColumns() resizes the grid whenever the
 * list's viewport changes size.
 */
#include "ui/filter_dialogs/val_sel_frame.h"

#include <QComboBox>
#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QStyle>
#include <QVBoxLayout>

#include "ui/filter_dialogs/filter_dialog_frame.h"
#include "ui/qt_text.h"

namespace cf::ui {

TfraValSel::TfraValSel(const QString& title, Mode mode, int columns, QWidget* parent)
    : QGroupBox(title, parent), columns_(columns), mode_(mode) {
    setObjectName(QStringLiteral("fraValSel"));
    auto* column = new QVBoxLayout(this);
    chkValue_ = new QListWidget(this);
    chkValue_->setObjectName(QStringLiteral("chkValue"));
    chkValue_->setFlow(QListView::LeftToRight);
    chkValue_->setWrapping(true);
    chkValue_->setResizeMode(QListView::Adjust);
    chkValue_->setSelectionMode(QAbstractItemView::NoSelection);
    // The viewport is watched rather than the list because its resize event carries the width that
    // fitColumns() divides.
    chkValue_->viewport()->installEventFilter(this);
    column->addWidget(chkValue_, 1);
    // List mode builds no pickers, which leaves cbxMin_ and cbxMax_ null; Character mode builds
    // only cbxMin_.
    if (mode != Mode::List) column->addWidget(createPickers(mode));
    column->addWidget(createButtons());
    connect(chkValue_, &QListWidget::itemChanged, this, &TfraValSel::itemChanged);
    if (mode == Mode::Character) {
        // Character mode fills its picker once here; setValues() refills the pickers only in Range
        // mode.
        cbxMin_->addItem(QStringLiteral("*"));
        for (char d = '0'; d <= '9'; ++d) cbxMin_->addItem(QString(QChar(d)));
    }
}

QWidget* TfraValSel::createPickers(Mode mode) {
    auto* box = new QWidget(this);
    auto* row = new QHBoxLayout(box);
    row->setContentsMargins(0, 0, 0, 0);
    cbxMin_ = new QComboBox(box);
    cbxMin_->setObjectName(QStringLiteral("cbxMin"));
    row->addWidget(new QLabel(mode == Mode::Range ? QStringLiteral("[范围选择]") : QStringLiteral("[匹配选择]"), box));
    row->addWidget(cbxMin_);
    if (mode == Mode::Range) {
        cbxMax_ = new QComboBox(box);
        cbxMax_->setObjectName(QStringLiteral("cbxMax"));
        row->addWidget(new QLabel(QStringLiteral("－"), box));
        row->addWidget(cbxMax_);
        // activated fires only on a user's choice, not on clear() or addItem(), so refilling the
        // pickers ticks nothing.
        connect(cbxMax_, &QComboBox::activated, this, &TfraValSel::pickerChosen);
    }
    row->addStretch();
    connect(cbxMin_, &QComboBox::activated, this, &TfraValSel::pickerChosen);
    return box;
}

QWidget* TfraValSel::createButtons() {
    buttons_ = new QWidget(this);
    auto* row = new QHBoxLayout(buttons_);
    row->setContentsMargins(0, 0, 0, 0);
    row->addWidget(new QLabel(QStringLiteral("[精确选择]"), buttons_));
    // Each button runs its action on selection_ and then repaints the ticks. The invert button is
    // returned and kept so that setInvertVisible() can hide it.
    const auto add = [this, row](const char* name, const QString& text, auto action) {
        QPushButton* b = namedButton(name, text, buttons_);
        connect(b, &QPushButton::clicked, this, [this, action] {
            action(selection_);
            showTicks();
        });
        row->addWidget(b);
        return b;
    };
    add("btnAllValues", QStringLiteral("全选"), [](app::ValueSelection& s) { s.tickAll(); });
    add("btnNoValues", QStringLiteral("全清"), [](app::ValueSelection& s) { s.clear(); });
    invert_ = add("btnInvertValues", QStringLiteral("反选"), [](app::ValueSelection& s) { s.invert(); });
    row->addStretch();
    return buttons_;
}

void TfraValSel::setButtonsVisible(bool visible) { buttons_->setVisible(visible); }

void TfraValSel::setInvertVisible(bool visible) { invert_->setVisible(visible); }

void TfraValSel::setListName(const QString& name) { chkValue_->setObjectName(name); }

void TfraValSel::setValues(const std::vector<std::string>& values) {
    selection_.setValues(values);
    // Setting the check state of a new item emits itemChanged, and showing_ keeps those signals
    // from reaching selection_.
    showing_ = true;
    chkValue_->clear();
    for (const std::string& value : values) {
        auto* item = new QListWidgetItem(qs(value), chkValue_);
        item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsUserCheckable);
        item->setCheckState(Qt::Unchecked);
    }
    showing_ = false;
    if (mode_ == Mode::Range) {
        for (QComboBox* picker : {cbxMin_, cbxMax_}) {
            picker->clear();
            // Each picker entry is valueOf(value) for the list entry at the same position.
            for (const std::string& value : values) picker->addItem(qs(app::ValueSelection::valueOf(value)));
        }
    }
    fitColumns();
}

void TfraValSel::setText(std::string_view text) {
    selection_.setText(text);
    showTicks();
}

void TfraValSel::tickRange(std::string_view min, std::string_view max) {
    selection_.tickRange(min, max);
    showTicks();
}

void TfraValSel::pickerChosen() {
    if (mode_ == Mode::Character) {
        const std::string chosen = utf8(cbxMin_->currentText());
        // Only the first character of the choice is used, so choosing "7" ticks the values
        // containing 7; an empty choice does nothing.
        if (!chosen.empty()) selection_.tickContaining(chosen.front());
    } else {
        selection_.tickRange(utf8(cbxMin_->currentText()), utf8(cbxMax_->currentText()));
    }
    showTicks();
}

void TfraValSel::itemChanged(QListWidgetItem* item) {
    if (showing_) return;
    // The list row doubles as the selection's index, because setValues() adds entries in the order
    // of the values.
    selection_.setTicked(static_cast<size_t>(chkValue_->row(item)), item->checkState() == Qt::Checked);
}

void TfraValSel::showTicks() {
    showing_ = true;
    for (int i = 0; i < chkValue_->count(); ++i)
        chkValue_->item(i)->setCheckState(selection_.isTicked(static_cast<size_t>(i)) ? Qt::Checked : Qt::Unchecked);
    showing_ = false;
}

bool TfraValSel::eventFilter(QObject* watched, QEvent* event) {
    if (watched == chkValue_->viewport() && event->type() == QEvent::Resize) fitColumns();
    return QGroupBox::eventFilter(watched, event);
}

// Every entry one column wide, so the list shows `columns_` columns.
void TfraValSel::fitColumns() {
    // Room for a vertical scroll bar, which a long list brings.
    const int room = chkValue_->viewport()->width() - style()->pixelMetric(QStyle::PM_ScrollBarExtent) - 2;
    // For example, a 420-pixel viewport with a 16-pixel scroll bar extent and 5 columns gives room
    // 402 and cells 80 wide. No cell is ever narrower than 40.
    const int width = std::max(40, room / columns_);
    chkValue_->setGridSize(QSize(width, chkValue_->fontMetrics().height() + 6));
}

}  // namespace cf::ui
