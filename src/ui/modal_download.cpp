/*
 * Runs one FileDownload with the configured proxy while the TfrmDownLoad window is shown, forwards
 * the window's cancel request to the download, and waits in a local event loop until the
 * completion callback reports the result.
 */
#include "ui/modal_download.h"

#include <QEventLoop>

#include "app/file_download.h"
#include "app/online_config.h"
#include "ui/download_dialog.h"
#include "ui/qt_poster.h"

namespace cf::ui {

bool downloadModal(QWidget* owner, app::Dialogs& dialogs, const base::TExtIniFile& config, const std::string& url,
                   const std::filesystem::path& target) {
    QtPoster poster;
    TfrmDownLoad window(owner);
    app::FileDownload download(online::HttpClient(app::proxySettings(config)), dialogs, poster);
    QObject::connect(&window, &TfrmDownLoad::cancelRequested, &window, [&download] { download.cancel(); });
    QEventLoop loop;
    bool ended = false;
    bool arrived = false;
    download.start({url, target, true}, &window, [&](bool downloaded) {
        ended = true;
        arrived = downloaded;
        loop.quit();
    });
    // Checking `ended` handles a callback that runs before exec: a quit issued before exec would
    // not end the loop, which would then wait forever.
    if (!ended) loop.exec();
    return arrived;
}

}  // namespace cf::ui
