/*
 * A progress window that long operations drive through app::Progress. An operation sets the
 * maximum and text, calls setPosition(0) to show the window and clear any earlier cancel, then
 * polls cancelled() and calls pump() so the Cancel button can be clicked. The button, Escape and
 * the close box all only set the flag; the operation hides the window itself.
 */
#include "ui/progress_window.h"

#include <QCoreApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QVBoxLayout>

#include "ui/qt_text.h"

namespace cf::ui {

// Only this public form is application-modal; the protected form used by the download window is
// not.
TfrmProgress::TfrmProgress(QWidget* parent)
    : TfrmProgress("frmProgress", QStringLiteral("进度条"), QStringLiteral("取消"), parent) {
    setWindowModality(Qt::ApplicationModal);
}

TfrmProgress::TfrmProgress(const char* objectName, const QString& caption, const QString& cancelText, QWidget* parent)
    : QDialog(parent) {
    setObjectName(QString::fromLatin1(objectName));
    setWindowTitle(caption);
    lblText_ = new QLabel(this);
    lblText_->setObjectName("lblText");
    bar_ = new QProgressBar(this);
    bar_->setObjectName("ProgressBar1");
    // The bar starts at 0 of 100 until the operation calls setMaximum.
    bar_->setRange(0, 100);
    bar_->setValue(0);
    auto* btnCancel = new QPushButton(cancelText, this);
    btnCancel->setObjectName("btnCancel");
    btnCancel->setMinimumWidth(84);
    connect(btnCancel, &QPushButton::clicked, this, [this] { cancelled_ = true; });

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(btnCancel);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(lblText_);
    layout->addWidget(bar_);
    layout->addLayout(buttons);
    setMinimumWidth(420);
}

void TfrmProgress::setMaximum(int maximum) { bar_->setMaximum(maximum); }

void TfrmProgress::setText(std::string_view text) { lblText_->setText(qs(text)); }

// Position 0 marks a new run: it clears a cancel left over from the previous run and brings the
// window to the front. Any other position only moves the bar, so a window hidden by the operation
// stays hidden.
void TfrmProgress::setPosition(int position) {
    bar_->setValue(position);
    if (position != 0) return;
    cancelled_ = false;
    show();
    raise();
}

// Handles pending events while the operation runs on the UI thread, so a click on Cancel reaches
// cancelled_ between steps.
void TfrmProgress::pump() { QCoreApplication::processEvents(); }

void TfrmProgress::hide() { QDialog::hide(); }

// Overridden so that Escape and the close box do not close the dialog; they only set the flag the
// operation polls.
void TfrmProgress::reject() { cancelled_ = true; }

}  // namespace cf::ui
