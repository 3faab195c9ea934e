#pragma once
// HTTP GET over libcurl, through the configured proxy, the proxy environment
// variables (http_proxy, https_proxy, no_proxy) or directly. A reply with a
// status of 400 or above is a failure. A transfer ends within moments of a
// stop request on its token, so it may run on a worker that is cancelled.

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <stop_token>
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
// unknown). Called on the thread that runs the transfer.
using TransferProgress = std::function<void(std::int64_t received, std::int64_t total)>;

// The most a transfer may bring and take: a body over `maxBytes` or a
// transfer longer than `maxTime` (0: no limit) ends as a failure, so a
// server that answers without end cannot fill the memory or hold the user.
struct TransferLimits {
    std::int64_t maxBytes = 0;
    std::chrono::seconds maxTime{0};
};
// Server texts (day feeds, rules, notices) are a few kilobytes.
inline constexpr TransferLimits kTextLimits{4 << 20, std::chrono::seconds(60)};
// Files on demand (the help file, plug-ins).
inline constexpr TransferLimits kFileLimits{256 << 20, std::chrono::seconds(0)};

struct [[nodiscard]] Fetched {
    base::Status status = base::Status::success();
    std::string body;
    // The server's Last-Modified in seconds since 1970; -1 when it sent none.
    std::int64_t modified = -1;
};

class HttpClient {
public:
    explicit HttpClient(ProxySettings proxy = {}, std::chrono::seconds connectTimeout = std::chrono::seconds(15));

    // A stop request on `stop` ends the transfer as a failure.
    Fetched get(const std::string& url, std::stop_token stop = {}, const TransferProgress& progress = {},
                TransferLimits limits = kTextLimits) const;
    // Fetches the URL into the file; the file is replaced only when the whole
    // body has arrived (an old file survives a failed or stopped download).
    base::Status download(const std::string& url, const std::filesystem::path& file, std::stop_token stop = {},
                          const TransferProgress& progress = {}, TransferLimits limits = kFileLimits) const;

private:
    ProxySettings proxy_;
    std::chrono::seconds connectTimeout_;
};

}  // namespace cf::online
