#pragma once
// Moves a borderless window while the user drags one of its widgets (its
// picture, its heading) with the left button.

#include <QObject>
#include <QPoint>

class QWidget;

namespace cf::ui {

class WindowDrag : public QObject {
public:
    // Watches `handle`; the window that holds it follows the pointer.
    static void enable(QWidget* handle);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    explicit WindowDrag(QWidget* handle);

    QPoint offset_;
    bool dragging_ = false;
};

}  // namespace cf::ui
