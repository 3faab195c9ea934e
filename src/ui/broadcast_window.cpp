/*
 * Shows an HTML page in a frameless, non-modal window with its own title row of picture, bold
 * caption, minimise and close buttons. The picture and caption drag the window through WindowDrag.
 * The picture also passes through eventFilter, which records the press point and opens the home
 * page when the release moved less than the drag distance. open() loads the page and brings the
 * window forward, and resizeEvent recuts the rounded mask on every size change.
 */
#include "ui/broadcast_window.h"

#include <QApplication>
#include <QDesktopServices>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPainterPath>
#include <QPushButton>
#include <QRegion>
#include <QScreen>
#include <QStyle>
#include <QTextBrowser>
#include <QUrl>
#include <QVBoxLayout>

#include "ui/named_button.h"
#include "ui/qt_text.h"
#include "ui/window_drag.h"

namespace cf::ui {

namespace {

constexpr qreal kCornerRadius = 16;

}  // namespace

TfrmBroadcast::TfrmBroadcast(std::string homePage, QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::FramelessWindowHint), homePage_(std::move(homePage)) {
    setObjectName(qs(app::kBroadcastWindowName));
    setWindowTitle(qs(app::kBroadcastCaption));
    // The window frees itself when closed, and with QuitOnClose off, closing it never ends the
    // application even if it is the last window.
    setAttribute(Qt::WA_DeleteOnClose);
    setAttribute(Qt::WA_QuitOnClose, false);
    picture_ = new QLabel(this);
    picture_->setObjectName("imgLogo");
    picture_->setPixmap(style()->standardIcon(QStyle::SP_ComputerIcon).pixmap(32, 32));
    picture_->setToolTip(qs(homePage_));
    picture_->setCursor(Qt::PointingHandCursor);
    picture_->installEventFilter(this);
    WindowDrag::enable(picture_);
    auto* title = new QLabel(windowTitle(), this);
    title->setObjectName("lblCaption");
    QFont bold = title->font();
    bold.setBold(true);
    title->setFont(bold);
    WindowDrag::enable(title);
    auto* minimise = textButton("btnMin", "_", this);
    auto* close = textButton("btnClose", "×", this);
    minimise->setFixedWidth(28);
    close->setFixedWidth(28);
    connect(minimise, &QPushButton::clicked, this, &QWidget::showMinimized);
    connect(close, &QPushButton::clicked, this, &QWidget::close);
    browser_ = new QTextBrowser(this);
    browser_->setObjectName("wbBroadcast");
    browser_->setOpenExternalLinks(true);

    auto* top = new QHBoxLayout;
    top->addWidget(picture_);
    top->addWidget(title, 1);
    top->addWidget(minimise);
    top->addWidget(close);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(12, 8, 12, 12);
    layout->addLayout(top);
    layout->addWidget(browser_, 1);
    setStyleSheet("QWidget#frmBroadcast { background: palette(window); }");
    resize(520, 400);
}

void TfrmBroadcast::open(const app::BroadcastPage& page) {
    // The base URL is set before the HTML, so relative links and images in the page resolve
    // against the page's address.
    browser_->document()->setBaseUrl(QUrl(qs(page.url)));
    browser_->setHtml(qs(page.html));
    // Centred on the primary screen only when it first appears; an already visible window stays
    // where it was moved.
    if (!isVisible()) move(QGuiApplication::primaryScreen()->availableGeometry().center() - rect().center());
    showNormal();
    raise();
    activateWindow();
}

// A click on the picture that did not drag the window opens the home page.
bool TfrmBroadcast::eventFilter(QObject* watched, QEvent* event) {
    if (watched != picture_) return QWidget::eventFilter(watched, event);
    // The cast runs only inside the press and release branches, where the event is a mouse event.
    const auto at = [event] { return static_cast<QMouseEvent*>(event)->globalPosition().toPoint(); };
    if (event->type() == QEvent::MouseButtonPress) pressedAt_ = at();
    if (event->type() == QEvent::MouseButtonRelease) {
        const QPoint moved = at() - pressedAt_;
        // Manhattan distance against the platform drag threshold, e.g. a press at (10,10) and
        // release at (12,11) moved 3 pixels and counts as a click.
        if (moved.manhattanLength() < QApplication::startDragDistance() && !homePage_.empty())
            QDesktopServices::openUrl(QUrl(qs(homePage_)));
    }
    // Returns false, so the label still receives every press and release after they are recorded
    // here.
    return false;
}

void TfrmBroadcast::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    QPainterPath outline;
    outline.addRoundedRect(QRectF(rect()), kCornerRadius, kCornerRadius);
    // The rounded rectangle becomes a polygon mask, so pixels outside the corners are neither
    // drawn nor take clicks; it is recomputed after each resize.
    setMask(QRegion(outline.toFillPolygon().toPolygon()));
}

}  // namespace cf::ui
