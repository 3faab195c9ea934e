/*
 * Downloads one URL into a target file on the background job, follows the bytes on the bar through
 * the UI thread, and calls the stored callback when done. start resets the state and launches the
 * transfer. report runs on the worker and keeps at most one showBytes posted at a time. finish
 * hides the bar, shows the connection message only when asked and not stopped, and passes on
 * success.
 */
#include "app/file_download.h"

namespace cf::app {

void FileDownload::start(const DownloadRequest& request, Progress* bar, Finished finished) {
    bar_ = bar;
    finished_ = std::move(finished);
    stopped_ = false;
    if (bar_) {
        bar_->setText(kDownloadNotice);
        bar_->setPosition(0);  // shows the bar
    }
    job_.start(
        [this, request, shown = bar_ != nullptr](const BackgroundJob::Context& context) {
            const auto follow = [this, &context](std::int64_t received, std::int64_t total) {
                report(received, total, context);
            };
            // A progress callback is passed only when a bar is shown, so showBytes never runs
            // without one.
            return client_.download(request.url, request.target, context.stop(),
                                    shown ? online::TransferProgress(follow) : nullptr);
        },
        [this, reportError = request.reportError](const base::Status& status) { finish(status, reportError); });
}

void FileDownload::cancel() {
    if (!running()) return;
    stopped_ = true;
    job_.cancel();
}

// On the worker, at every step of the transfer.
void FileDownload::report(std::int64_t received, std::int64_t total, const BackgroundJob::Context& context) {
    received_ = received;
    total_ = total;
    // exchange returns the old flag, so only the first report after a showBytes posts; later
    // reports just update the counts that showBytes reads.
    if (!barPending_.exchange(true)) context.post([this] { showBytes(); });
}

void FileDownload::showBytes() {
    // Cleared before the counts are read, so a report arriving meanwhile posts again instead of
    // being lost.
    barPending_ = false;
    bar_->setMaximum(static_cast<int>(total_));
    // Position 0 would show the window again.
    if (received_ > 0) bar_->setPosition(static_cast<int>(received_));
}

void FileDownload::finish(const base::Status& status, bool reportError) {
    if (bar_) {
        bar_->setPosition(0);
        bar_->hide();
    }
    // A download the user stopped is no connection failure.
    if (!status && reportError && !stopped_) dialogs_.information(kConnectFailed);
    finished_(status.ok());
}

}  // namespace cf::app
