/*
 * Queues each call to run later on receiver_'s thread, the UI thread.
 */
#include "ui/qt_poster.h"

namespace cf::ui {

void QtPoster::post(std::function<void()> call) {
    QMetaObject::invokeMethod(&receiver_, std::move(call), Qt::QueuedConnection);
}

}  // namespace cf::ui
