#include "app/file_download.h"

namespace cf::app {

bool downloadFile(const online::HttpClient& client, const std::string& url, const std::filesystem::path& target,
                  Progress* bar, Dialogs& dialogs, bool reportError) {
    if (bar) bar->setText(kDownloadNotice);
    const auto follow = [bar](std::int64_t received, std::int64_t total) {
        bar->setMaximum(static_cast<int>(total));
        bar->setPosition(static_cast<int>(received));
        bar->pump();
    };
    const base::Status status = client.download(url, target, bar ? online::TransferProgress(follow) : nullptr);
    if (bar) {
        bar->setPosition(0);
        bar->hide();
    }
    if (!status && reportError) dialogs.information(kConnectFailed);
    return status.ok();
}

}  // namespace cf::app
