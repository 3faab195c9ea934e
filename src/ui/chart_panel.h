#pragma once
// The chart's drawing surface: paints a ChartPicture (only what a paint
// request exposes), reports clicks on the cells of the draw rows and the
// prediction row, and shows the hand cursor where a click acts. It also
// holds the three-digit field typed over a code cell.

#include <QWidget>

#include <functional>

#include "ui/chart_painter.h"

class QLineEdit;

namespace cf::ui {

class ChartPanel : public QWidget {
    Q_OBJECT
public:
    explicit ChartPanel(QWidget* parent = nullptr);

    // Resizes the panel to the picture and repaints it.
    void setPicture(ChartPicture picture);
    const ChartPicture& picture() const { return picture_; }

    // Whether a click on the cell does more than select its row.
    void setActsAt(std::function<bool(const ChartCell&)> actsAt) { actsAt_ = std::move(actsAt); }

    // Opens the three-digit field over `cells` with `text`; leaving it (Enter
    // or the focus) hands its text to `done` once.
    void editCode(const QRect& cells, const QString& text, std::function<void(const QString&)> done);
    QLineEdit* codeEditor() const { return editor_; }
    // Closes the field without handing its text on.
    void cancelEditing();

signals:
    // A cell of a draw row, or of the prediction row (row = the model's row count).
    void cellClicked(int row, int column);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;

private:
    void finishEditing();

    ChartPicture picture_;
    std::function<bool(const ChartCell&)> actsAt_;
    QLineEdit* editor_ = nullptr;
    std::function<void(const QString&)> editDone_;
};

}  // namespace cf::ui
