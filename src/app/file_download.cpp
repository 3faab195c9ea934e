#include "app/file_download.h"

namespace cf::app {

bool downloadFile(const online::HttpClient& client, const std::string& url, const std::filesystem::path& target,
                  Progress* bar, Dialogs& dialogs, bool reportError) {
    if (bar) {
        bar->setText(kDownloadNotice);
        bar->setPosition(0);  // shows the bar and clears an old cancel
    }
    bool stopped = false;
    const auto follow = [bar, &stopped](std::int64_t received, std::int64_t total) {
        bar->setMaximum(static_cast<int>(total));
        // Position 0 would clear a cancel given while connecting.
        if (received > 0) bar->setPosition(static_cast<int>(received));
        bar->pump();
        stopped = bar->cancelled();
        return !stopped;
    };
    const base::Status status = client.download(url, target, bar ? online::TransferProgress(follow) : nullptr);
    if (bar) {
        bar->setPosition(0);
        bar->hide();
    }
    // A download the user stopped is no connection failure.
    if (!status && reportError && !stopped) dialogs.information(kConnectFailed);
    return status.ok();
}

}  // namespace cf::app
