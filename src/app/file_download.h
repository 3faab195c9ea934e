#pragma once
// The file download of the "文件下载" dialog (TfrmDownLoad): one URL into one
// file, its progress bar following the received bytes while the dialog is
// shown. The game-rule update, the help-file and the plug-in downloads use it.

#include <filesystem>
#include <string>
#include <string_view>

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

// `bar` is the dialog's progress bar, or nullptr when the dialog is not shown.
// On failure the connection message is shown (as information) when
// `reportError`; the target keeps its old content. True on success.
bool downloadFile(const online::HttpClient& client, const std::string& url, const std::filesystem::path& target,
                  Progress* bar, Dialogs& dialogs, bool reportError);

}  // namespace cf::app
