/*
 * Shows rotating advertisement pictures in a label. activate starts the one-second ticker and the
 * service, whose callback hands the fetched list to rotation_. Each tick asks rotation_ for the ad
 * to show and displays it. A left click opens the link of the last picture shown.
 */
#include "ui/ad_image.h"

#include <QDesktopServices>
#include <QMouseEvent>
#include <QPixmap>
#include <QUrl>

#include "app/online_config.h"
#include "ui/qt_text.h"

namespace cf::ui {

TAdImage::TAdImage(const base::TExtIniFile& config, QWidget* parent)
    : QLabel(parent), service_(online::HttpClient(app::proxySettings(config)), poster_) {
    setObjectName("AdImage");
    setScaledContents(true);
    ticker_.setInterval(1000);
    connect(&ticker_, &QTimer::timeout, this, &TAdImage::tick);
}

bool TAdImage::activate(const base::TExtIniFile& config, const std::filesystem::path& folder) {
    ticker_.start();
    // The ticker starts whether or not the service starts.
    return service_.start(config, folder, [this](online::AdList ads) { rotation_.setAds(std::move(ads)); });
}

// A picture that does not load leaves the shown one; the next tick goes on.
void TAdImage::tick() {
    const auto ad = rotation_.tick();
    if (!ad) return;
    QPixmap picture;
    if (!picture.load(qpath(ad->localFile))) return;
    setPixmap(picture);
    setToolTip(qs(ad->text));
    // The link changes only after a picture loads, so a click always matches the picture on
    // screen.
    link_ = ad->link;
    setCursor(link_.empty() ? Qt::ArrowCursor : Qt::PointingHandCursor);
}

void TAdImage::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton && !link_.empty()) QDesktopServices::openUrl(QUrl(qs(link_)));
    // The base handler still runs after the link is opened.
    QLabel::mouseReleaseEvent(event);
}

}  // namespace cf::ui
