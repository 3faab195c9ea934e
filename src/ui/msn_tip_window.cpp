/*
 * A frameless, always-on-top tool window that shows the messages of a TipSequence one at a time.
 * start calls showCurrent, which fills the labels from the current message and slides the window
 * up to its place. closeTip fades the window out, then either schedules showCurrent for the next
 * message after interval_ or closes the window, which WA_DeleteOnClose then frees. While fading_
 * is set, clicks on the link, the text and the close button are ignored until the next message is
 * shown.
 */
#include "ui/msn_tip_window.h"

#include <QDesktopServices>
#include <QEvent>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QPropertyAnimation>
#include <QPushButton>
#include <QScreen>
#include <QStyle>
#include <QTimer>
#include <QUrl>
#include <QVBoxLayout>

#include "ui/named_button.h"
#include "ui/qt_text.h"
#include "ui/window_drag.h"

namespace cf::ui {

// There is no parent, so the window stands on its own. WA_ShowWithoutActivating shows it without
// taking focus from the window the user is working in.
TfrmMsnTip::TfrmMsnTip(online::MessageList messages, std::chrono::milliseconds interval)
    : QWidget(nullptr, Qt::Tool | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint),
      sequence_(std::move(messages)),
      interval_(interval) {
    setObjectName("frmMsnTip");
    setWindowTitle(qs(app::kTipCaption));
    setAttribute(Qt::WA_DeleteOnClose);
    setAttribute(Qt::WA_ShowWithoutActivating);
    setAttribute(Qt::WA_QuitOnClose, false);  // an open tip does not keep the program running
    auto* picture = new QLabel(this);
    picture->setObjectName("imgTip");
    picture->setPixmap(style()->standardIcon(QStyle::SP_MessageBoxInformation).pixmap(24, 24));
    picture->setCursor(Qt::SizeAllCursor);
    // The window has no frame, so the picture and the title serve as the handles for moving it.
    WindowDrag::enable(picture);
    auto* title = new QLabel(windowTitle(), this);
    title->setObjectName("lblTitle");
    WindowDrag::enable(title);
    caption_ = new QLabel(this);
    caption_->setObjectName("lblCaption");
    QFont bold = caption_->font();
    bold.setBold(true);
    caption_->setFont(bold);
    text_ = new QLabel(this);
    text_->setObjectName("lblText");
    text_->setWordWrap(true);
    text_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    text_->setToolTip(qs(app::kTipTextHint));
    text_->setCursor(Qt::PointingHandCursor);
    // The filter turns a click on the text label into opening the link.
    text_->installEventFilter(this);
    link_ = textButton("btnLink", "查看详情", this);
    link_->setFlat(true);
    link_->setCursor(Qt::PointingHandCursor);
    auto* close = textButton("btnClose", "关闭", this);
    connect(link_, &QPushButton::clicked, this, &TfrmMsnTip::openLink);
    connect(close, &QPushButton::clicked, this, &TfrmMsnTip::closeTip);

    auto* top = new QHBoxLayout;
    top->addWidget(picture);
    top->addWidget(title, 1);
    top->addWidget(close);
    auto* bottom = new QHBoxLayout;
    bottom->addStretch();
    bottom->addWidget(link_);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addWidget(caption_);
    layout->addWidget(text_, 1);
    layout->addLayout(bottom);
    setStyleSheet("QWidget#frmMsnTip { border: 1px solid palette(dark); background: palette(base); }");
    setFixedSize(260, 170);
}

// A release on the text opens the link and is consumed; every other event goes on to the base
// class.
bool TfrmMsnTip::eventFilter(QObject* watched, QEvent* event) {
    if (watched == text_ && event->type() == QEvent::MouseButtonRelease) {
        openLink();
        return true;
    }
    return QWidget::eventFilter(watched, event);
}

// Slides up from below the bottom edge of the primary screen's work area.
void TfrmMsnTip::showCurrent() {
    const auto& message = sequence_.current();
    caption_->setText(qs(message.caption));
    text_->setText(qs(message.text));
    link_->setToolTip(qs(message.link));
    // availableGeometry leaves out space the system reserves, such as a taskbar, so the target
    // sits just inside the usable area. tipPlace's offsets are relative to the top-left corner of
    // that area.
    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    const auto place = app::tipPlace(screen.width(), screen.height(), width(), height());
    const QPoint target = screen.topLeft() + QPoint(place.left, place.top);
    // The previous fade left the opacity at 0 and fading_ set, so both are reset before the next
    // message shows.
    fading_ = false;
    setWindowOpacity(1.0);
    // The window starts at the work area's bottom edge and the animation moves it up to the
    // target.
    move(target.x(), screen.bottom());
    show();
    // The animation is a child of the window and deletes itself when it stops.
    auto* slide = new QPropertyAnimation(this, "pos", this);
    slide->setDuration(static_cast<int>(app::kTipSlide.count()));
    slide->setEndValue(target);
    slide->start(QAbstractAnimation::DeleteWhenStopped);
}

// The current message's link is opened first, and then the tip fades like a close.
void TfrmMsnTip::openLink() {
    if (fading_) return;
    QDesktopServices::openUrl(QUrl(qs(sequence_.current().link)));
    closeTip();
}

void TfrmMsnTip::closeTip() {
    if (fading_) return;
    fading_ = true;
    auto* fade = new QPropertyAnimation(this, "windowOpacity", this);
    fade->setDuration(static_cast<int>(app::kTipSlide.count()));
    fade->setEndValue(0.0);
    // Once the fade ends the window hides. next() advancing means another message is shown after
    // interval_. The timer's context is `this`, so the callback is dropped if the window is gone.
    // At the end, close() frees the window.
    connect(fade, &QPropertyAnimation::finished, this, [this] {
        hide();
        if (sequence_.next())
            QTimer::singleShot(interval_, this, &TfrmMsnTip::showCurrent);
        else
            close();
    });
    fade->start(QAbstractAnimation::DeleteWhenStopped);
}

}  // namespace cf::ui
