/*
 * A TfrmProgress that stays on top and wraps its notice. Both the cancel button and Escape or
 * closing end in cancelRequested.
 */
#include "ui/download_dialog.h"

#include <QLabel>
#include <QPushButton>

#include "app/file_download.h"
#include "ui/qt_text.h"

namespace cf::ui {

TfrmDownLoad::TfrmDownLoad(QWidget* parent)
    : TfrmProgress("frmDownLoad", qs(app::kDownloadCaption), QStringLiteral("取消(&C)"), parent) {
    setWindowFlag(Qt::WindowStaysOnTopHint);
    textLabel()->setWordWrap(true);
    setText(app::kDownloadNotice);
    connect(findChild<QPushButton*>("btnCancel"), &QPushButton::clicked, this, &TfrmDownLoad::cancelRequested);
}

void TfrmDownLoad::setPosition(int position) {
    // This is decided before the base call. Only position 0, reached while the window is still
    // hidden, centres and repaints it.
    const bool showing = position == 0 && !isVisible();
    TfrmProgress::setPosition(position);
    if (!showing) return;
    if (parentWidget()) move(parentWidget()->window()->geometry().center() - rect().center());
    repaint();
}

void TfrmDownLoad::reject() {
    TfrmProgress::reject();
    emit cancelRequested();
}

}  // namespace cf::ui
