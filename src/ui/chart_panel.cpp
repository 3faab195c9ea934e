/*
 * Shows one ChartPicture at its exact size and turns mouse events into cell clicks and the cursor
 * shape, with one hidden line edit reused to type a code over cells. editCode stores a one-shot
 * callback; finishEditing takes and clears it before calling, so only the first editingFinished
 * acts, and cancelEditing drops it uncalled.
 */
#include "ui/chart_panel.h"

#include <QLineEdit>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QRegularExpressionValidator>

#include "ui/chart_paint_tools.h"

namespace cf::ui {

ChartPanel::ChartPanel(QWidget* parent) : QWidget(parent) {
    setObjectName("pbStat");
    setMouseTracking(true);
    setFocusPolicy(Qt::ClickFocus);  // a click elsewhere ends the three-digit field
    setAttribute(Qt::WA_OpaquePaintEvent);  // every paint fills its rectangle
    editor_ = new QLineEdit(this);
    editor_->setObjectName("edtPredict");
    // Zero to three digits are accepted, so an empty field can also be handed on.
    editor_->setValidator(new QRegularExpressionValidator(QRegularExpression("[0-9]{0,3}"), editor_));
    editor_->setMaxLength(3);
    editor_->setAlignment(Qt::AlignCenter);
    editor_->hide();
    connect(editor_, &QLineEdit::editingFinished, this, &ChartPanel::finishEditing);
}

void ChartPanel::setPicture(ChartPicture picture) {
    picture_ = std::move(picture);
    const QSize size = chartPictureSize(picture_);
    // A missing model or chart gives an empty size, and the panel then shrinks to 1×1 instead.
    setFixedSize(size.isEmpty() ? QSize(1, 1) : size);
    update();
}

void ChartPanel::editCode(const QRect& cells, const QString& text, std::function<void(const QString&)> done) {
    editDone_ = std::move(done);
    editor_->setFont(chart_paint::font(picture_.geometry.text, true));
    editor_->setGeometry(cells);
    editor_->setText(text);
    editor_->show();
    editor_->selectAll();
    editor_->setFocus();
}

void ChartPanel::cancelEditing() {
    editDone_ = nullptr;
    editor_->hide();
}

// Enter and the lost focus both end the field; only the first one counts.
void ChartPanel::finishEditing() {
    if (!editDone_) return;
    // The callback is moved out and cleared before the field hides, so a second editingFinished,
    // such as one raised by the focused field hiding, finds nothing to call.
    auto done = std::move(editDone_);
    editDone_ = nullptr;
    const QString text = editor_->text();
    editor_->hide();
    done(text);
}

void ChartPanel::paintEvent(QPaintEvent* event) {
    QPainter painter(this);
    paintChart(painter, picture_, event->rect());
}

void ChartPanel::mouseMoveEvent(QMouseEvent* event) {
    const auto cell = chartCellAt(picture_, event->position().toPoint());
    // The hand shows only over a cell when an actsAt callback is set and returns true for that
    // cell.
    setCursor(cell && actsAt_ && actsAt_(*cell) ? Qt::PointingHandCursor : Qt::ArrowCursor);
    QWidget::mouseMoveEvent(event);
}

void ChartPanel::mousePressEvent(QMouseEvent* event) {
    // Other buttons go to the base class; left clicks outside any cell emit nothing.
    if (event->button() != Qt::LeftButton) return QWidget::mousePressEvent(event);
    if (const auto cell = chartCellAt(picture_, event->position().toPoint())) emit cellClicked(cell->row, cell->column);
}

}  // namespace cf::ui
