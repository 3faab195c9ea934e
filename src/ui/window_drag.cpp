/*
 * Lets a widget drag its whole top-level window. enable creates a filter object owned by the
 * handle and installs it on that handle. A left-button press stores the pointer's offset from the
 * window's top-left corner, and each move with the left button held places the window at the
 * pointer minus that offset. A release ends the drag. The filter always returns false, so the
 * handle still gets every mouse event.
 */
#include "ui/window_drag.h"

#include <QMouseEvent>
#include <QWidget>

namespace cf::ui {

// The handle becomes the filter's QObject parent, so Qt deletes the filter with the handle; the
// bare new in enable relies on this.
WindowDrag::WindowDrag(QWidget* handle) : QObject(handle) { handle->installEventFilter(this); }

void WindowDrag::enable(QWidget* handle) { new WindowDrag(handle); }

bool WindowDrag::eventFilter(QObject* watched, QEvent* event) {
    auto* window = static_cast<QWidget*>(watched)->window();
    switch (event->type()) {
    case QEvent::MouseButtonPress: {
        auto* mouse = static_cast<QMouseEvent*>(event);
        dragging_ = mouse->button() == Qt::LeftButton;
        // Example: window at (100,50), press at global (130,60) gives an offset of (30,10). Moving
        // to (200,90) then puts the window at (170,80).
        if (dragging_) offset_ = mouse->globalPosition().toPoint() - window->pos();
        break;
    }
    case QEvent::MouseMove: {
        auto* mouse = static_cast<QMouseEvent*>(event);
        // Moves only while the left button is actually held, even if dragging_ is still set.
        if (dragging_ && (mouse->buttons() & Qt::LeftButton)) window->move(mouse->globalPosition().toPoint() - offset_);
        break;
    }
    case QEvent::MouseButtonRelease:
        // A release of any button ends the drag.
        dragging_ = false;
        break;
    default:
        break;
    }
    return false;
}

}  // namespace cf::ui
