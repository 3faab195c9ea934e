// The advertisement picture rotating two pictures a local server offers, and
// a click opening the shown one's link.

#include <QBuffer>
#include <QDesktopServices>
#include <QImage>
#include <QtTest>

#include "app/ad_service.h"
#include "app/config_keys.h"
#include "online/feed_server.h"
#include "support/temp_dir.h"
#include "ui/ad_image.h"

namespace {

// Encodes a 4×4 single-colour PNG, so the top-left pixel of the shown pixmap identifies which
// advertisement is up.
std::string picture(Qt::GlobalColor colour) {
    QImage image(4, 4, QImage::Format_RGB32);
    image.fill(colour);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes.toStdString();
}

QColor shownColour(const QLabel& label) {
    return label.pixmap().toImage().pixelColor(0, 0);
}

}  // namespace

class AdImageTest : public QObject {
    Q_OBJECT
public slots:
    // This is a slot because QDesktopServices calls the URL handler by name. It records the URL
    // instead of opening a browser.
    void openUrl(const QUrl& url) { opened.push_back(url.toString()); }

private slots:
    // With two advertisements of no stay time, the second comes first, then
    // each shows for one tick.
    void rotatesTheServersPictures() {
        cf::test::TempDir home;
        cf::test::FeedServer server;
        server.serve("/a.png", picture(Qt::red));
        server.serve("/b.png", picture(Qt::blue));
        // The list is served at kAdListPath cut at '?', the path part only. Entries are
        // ad<N>.key=value lines ending in CR LF.
        server.serve("/" + std::string(cf::app::kAdListPath).substr(0, std::string(cf::app::kAdListPath).find('?')),
                     "ad1.image=" + server.base() + "a.png\r\nad1.text=first\r\nad1.url=http://ads.test/a\r\n"
                     "ad1.staytime=0\r\nad2.image=" + server.base() + "b.png\r\nad2.text=second\r\n"
                     "ad2.url=http://ads.test/b\r\nad2.staytime=0\r\n");
        // The configuration lives in the temporary home. The server base points at the local
        // server, and the proxy is turned off so requests go straight to it.
        cf::base::TExtIniFile config(home / "sschmx.ini");
        cf::app::setKey(config, cf::app::config::kServerBase, server.base());
        cf::app::setKey(config, cf::app::config::kNotUseProxy, true);

        cf::ui::TAdImage image(config);
        image.resize(60, 20);
        image.show();
        QVERIFY(image.activate(config, home / "soft/ad/"));
        // QTRY_COMPARE polls while the pictures download and the rotation timer runs.
        QTRY_COMPARE(image.toolTip(), QStringLiteral("second"));
        QCOMPARE(shownColour(image), QColor(Qt::blue));
        QTRY_COMPARE(image.toolTip(), QStringLiteral("first"));
        QCOMPARE(shownColour(image), QColor(Qt::red));
        QCOMPARE(image.link(), std::string("http://ads.test/a"));
        // Activation stores the list as ad.dat under the advertisement directory it was given.
        QVERIFY(std::filesystem::exists(home / "soft/ad/ad.dat"));

        // The handler is installed only around the click and removed afterwards, so no later http
        // URL comes to this object.
        QDesktopServices::setUrlHandler("http", this, "openUrl");
        QTest::mouseClick(&image, Qt::LeftButton);
        QDesktopServices::unsetUrlHandler("http");
        QCOMPARE(opened, QStringList{QStringLiteral("http://ads.test/a")});
    }

private:
    QStringList opened;
};

QTEST_MAIN(AdImageTest)
#include "ad_image_test.moc"
