#pragma once
// HTTP GET over libcurl, through the configured proxy, the proxy environment
// variables (http_proxy, https_proxy, no_proxy) or directly. A reply with a
// status of 400 or above is a failure.

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>

#include "base/status.h"

namespace cf::online {

struct ProxySettings {
    enum class Mode {
        Environment,  // the standard proxy variables, as the system's proxy
        Configured,   // host:port chosen by the user
        None,         // straight to the server, whatever the environment says
    };
    Mode mode = Mode::Environment;
    std::string host;
    std::string port;
};

// Bytes received so far and the size announced by the server (0 while
// unknown); returning false stops the transfer, which then fails.
using TransferProgress = std::function<bool(std::int64_t received, std::int64_t total)>;

struct [[nodiscard]] Fetched {
    base::Status status = base::Status::success();
    std::string body;
};

class HttpClient {
public:
    explicit HttpClient(ProxySettings proxy = {}, std::chrono::seconds connectTimeout = std::chrono::seconds(15));

    Fetched get(const std::string& url, const TransferProgress& progress = {}) const;
    // Fetches the URL into the file; the file is replaced only when the whole
    // body has arrived (an old file survives a failed download).
    base::Status download(const std::string& url, const std::filesystem::path& file,
                          const TransferProgress& progress = {}) const;

private:
    ProxySettings proxy_;
    std::chrono::seconds connectTimeout_;
};

}  // namespace cf::online
