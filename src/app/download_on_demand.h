#pragma once
// A file the program misses, offered for download from the configured server:
// the user is asked first, and told when no server is configured.

#include <filesystem>
#include <functional>
#include <string>
#include <string_view>

#include "app/dialogs.h"

namespace cf::app {

// Fetches the URL into the file; true when it arrived (it reports its own errors).
using DownloadFile = std::function<bool(const std::string& url, const std::filesystem::path& file)>;

struct MissingFile {
    std::string question;     // asked before anything is fetched
    std::string_view work;    // what cannot be done without a server ("下载过滤插件")
    std::string serverPath;   // below the server base
    std::filesystem::path target;
};

// True when the file arrived; false when the user declined, no server is
// configured (said to the user) or the download failed.
bool downloadOnDemand(Dialogs& dialogs, const std::string& serverBase, const MissingFile& file,
                      const DownloadFile& download);

}  // namespace cf::app
