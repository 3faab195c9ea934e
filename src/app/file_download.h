#pragma once
// The file download of the "文件下载" dialog (TfrmDownLoad): one URL into one
// file on a worker thread, the dialog's bar following the received bytes on
// the UI thread. The game-rule update, the help-file and the plug-in
// downloads use it.

#include <atomic>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>
#include <string_view>

#include "app/background_job.h"
#include "app/dialogs.h"
#include "app/progress.h"
#include "online/http_client.h"

namespace cf::app {

inline constexpr std::string_view kDownloadCaption = "文件下载";
inline constexpr std::string_view kDownloadNotice =
    "在下载指定文件之前，请先确认您的计算机已经接入了互连网。如果你下载成功，系统将自动将文件安装到相应的目录下（覆盖原"
    "文件）。";
inline constexpr std::string_view kConnectFailed =
    "连接失败，请确认接入互联网或稍后再试！\r\n如果您使用代理服务器连接，请在[系统设置]里设置代理服务器信息！";

struct DownloadRequest {
    std::string url;
    std::filesystem::path target;
    bool reportError = true;  // show the connection message on failure
};

class FileDownload {
public:
    // On the UI thread; true when the file arrived.
    using Finished = std::function<void(bool downloaded)>;

    FileDownload(online::HttpClient client, Dialogs& dialogs, UiPoster& ui)
        : client_(std::move(client)), dialogs_(dialogs), job_(ui) {}

    // `bar` is the dialog's bar, or nullptr when the dialog is not shown; it
    // shows at the start and hides at the end. On failure the target keeps its
    // old content and the connection message is shown (as information) when
    // asked for. Not while running().
    void start(const DownloadRequest& request, Progress* bar, Finished finished);
    // "取消(&C)": the transfer ends at once, as a failure without a message.
    void cancel();
    bool running() const { return job_.running(); }

private:
    void report(std::int64_t received, std::int64_t total, const BackgroundJob::Context& context);
    void showBytes();
    void finish(const base::Status& status, bool reportError);

    const online::HttpClient client_;
    Dialogs& dialogs_;
    Progress* bar_ = nullptr;
    Finished finished_;
    bool stopped_ = false;
    // The newest byte counts, with at most one call on its way to the bar.
    std::atomic<std::int64_t> received_ = 0;
    std::atomic<std::int64_t> total_ = 0;
    std::atomic<bool> barPending_ = false;
    BackgroundJob job_;  // last: its worker ends before the rest goes
};

}  // namespace cf::app
