#pragma once
// A download the user waits for: one URL into one file while the "文件下载"
// window follows the bytes and offers 取消. The transfer runs on a worker; the
// caller's event loop keeps running until it ends.

#include <filesystem>
#include <string>

#include "app/dialogs.h"
#include "base/ext_ini_file.h"

class QWidget;

namespace cf::ui {

// True when the file arrived. The configured proxy is used; a failure shows
// the connection message and leaves the target as it was.
bool downloadModal(QWidget* owner, app::Dialogs& dialogs, const base::TExtIniFile& config, const std::string& url,
                   const std::filesystem::path& target);

}  // namespace cf::ui
