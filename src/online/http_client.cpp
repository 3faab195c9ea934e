/*
 * Runs HTTP GETs through libcurl and collects the body in memory under size and time limits. get
 * sets up an easy handle, and perform drives it through a multi handle whose wait a stop request
 * can interrupt. The receive and report callbacks share one Transfer with get, which reads it
 * afterwards to choose the failure message. download is get followed by an atomic file write.
 */
#include "online/http_client.h"

#include <curl/curl.h>

#include <memory>
#include <mutex>

#include "base/atomic_file.h"

namespace cf::online {

namespace {

// A transfer slower than this many bytes per second for kStallSeconds is given up.
constexpr long kStallBytesPerSecond = 1;
constexpr long kStallSeconds = 30;
// The longest wait for the network in one go; a stop request wakes it at once.
constexpr int kPollMilliseconds = 1000;

using Easy = std::unique_ptr<CURL, decltype(&curl_easy_cleanup)>;
using Multi = std::unique_ptr<CURLM, decltype(&curl_multi_cleanup)>;

// Shared by the callbacks and get; progress and stop refer to get's arguments, so they are valid
// only while get runs.
struct Transfer {
    std::string body;
    const TransferProgress& progress;
    const std::stop_token& stop;
    std::int64_t maxBytes = 0;
    bool tooLarge = false;
};

std::size_t receive(char* data, std::size_t size, std::size_t count, void* transfer) {
    auto& t = *static_cast<Transfer*>(transfer);
    const std::size_t n = size * count;
    // A body of exactly maxBytes is accepted; one byte more sets tooLarge, so get reports the
    // limit rather than libcurl's write error.
    if (static_cast<std::int64_t>(t.body.size() + n) > t.maxBytes) {
        t.tooLarge = true;
        return 0;  // anything but n makes libcurl abort the transfer
    }
    t.body.append(data, n);
    return n;
}

std::string megabytes(std::int64_t bytes) {
    // Counts whole megabytes, rounded down: 4 << 20 bytes gives "4 MB".
    return std::to_string(bytes >> 20) + " MB";
}

int report(void* transfer, curl_off_t total, curl_off_t received, curl_off_t, curl_off_t) {
    const auto& t = *static_cast<Transfer*>(transfer);
    if (t.stop.stop_requested()) return 1;  // non-zero makes libcurl abort the transfer
    if (t.progress) t.progress(received, total);
    return 0;
}

void initialiseOnce() {
    static std::once_flag once;
    // curl_global_init is not thread-safe, so call_once runs it once, whichever client is built
    // first.
    std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

void applyProxy(CURL* curl, const ProxySettings& proxy) {
    switch (proxy.mode) {
    case ProxySettings::Mode::Environment: break;  // libcurl reads the variables itself
    case ProxySettings::Mode::Configured:
        // A host "h" and port "8080" give "h:8080"; libcurl copies the string, so the temporary is
        // enough.
        curl_easy_setopt(curl, CURLOPT_PROXY, (proxy.host + ":" + proxy.port).c_str());
        break;
    // An empty proxy string makes libcurl ignore the proxy variables as well.
    case ProxySettings::Mode::None: curl_easy_setopt(curl, CURLOPT_PROXY, ""); break;
    }
}

// Runs the transfer through a multi handle, whose wait a stop request can
// interrupt; the easy interface would notice the stop only about once a
// second while the server is silent.
CURLcode perform(CURL* easy, const std::stop_token& stop) {
    const Multi multi(curl_multi_init(), &curl_multi_cleanup);
    if (!multi || curl_multi_add_handle(multi.get(), easy) != CURLM_OK) return CURLE_FAILED_INIT;
    CURLcode result = CURLE_FAILED_INIT;
    {
        // If a stop was already requested, the callback runs here at once; the inner scope removes
        // it before the multi handle is cleaned up.
        const std::stop_callback wake(stop, [&multi] { curl_multi_wakeup(multi.get()); });
        int running = 1;
        while (running > 0 && !stop.stop_requested()) {
            if (curl_multi_perform(multi.get(), &running) != CURLM_OK) break;
            // Waits at most kPollMilliseconds for network activity or a wakeup, then performs
            // again.
            if (running > 0 && curl_multi_poll(multi.get(), nullptr, 0, kPollMilliseconds, nullptr) != CURLM_OK) break;
        }
        int left = 0;
        // When the loop ended through a stop or an error, there is no done message and the result
        // stays CURLE_FAILED_INIT.
        if (const CURLMsg* message = curl_multi_info_read(multi.get(), &left); message && message->msg == CURLMSG_DONE)
            result = message->data.result;
    }
    curl_multi_remove_handle(multi.get(), easy);
    return result;
}

}  // namespace

HttpClient::HttpClient(ProxySettings proxy, std::chrono::seconds connectTimeout)
    : proxy_(std::move(proxy)), connectTimeout_(connectTimeout) {
    initialiseOnce();
}

Fetched HttpClient::get(const std::string& url, std::stop_token stop, const TransferProgress& progress,
                        TransferLimits limits) const {
    const Easy curl(curl_easy_init(), &curl_easy_cleanup);
    if (!curl) return {base::Status::failure("cannot start a transfer"), {}};
    Transfer transfer{{}, progress, stop, limits.maxBytes};
    char error[CURL_ERROR_SIZE] = "";
    CURL* c = curl.get();
    curl_easy_setopt(c, CURLOPT_URL, url.c_str());
    curl_easy_setopt(c, CURLOPT_FOLLOWLOCATION, 1L);
    // Keeps libcurl from using signals for its timeouts, which matters on a worker thread.
    curl_easy_setopt(c, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(c, CURLOPT_CONNECTTIMEOUT, static_cast<long>(connectTimeout_.count()));
    curl_easy_setopt(c, CURLOPT_LOW_SPEED_LIMIT, kStallBytesPerSecond);
    // A transfer that stays below 1 byte per second for 30 seconds fails with a timeout.
    curl_easy_setopt(c, CURLOPT_LOW_SPEED_TIME, kStallSeconds);
    // Rejects a body up front when its announced size is over the limit; receive catches bodies
    // whose size was not announced.
    curl_easy_setopt(c, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(limits.maxBytes));
    // A maxTime of 0 means no limit to libcurl.
    curl_easy_setopt(c, CURLOPT_TIMEOUT, static_cast<long>(limits.maxTime.count()));
    curl_easy_setopt(c, CURLOPT_ERRORBUFFER, error);
    curl_easy_setopt(c, CURLOPT_WRITEFUNCTION, &receive);
    curl_easy_setopt(c, CURLOPT_WRITEDATA, &transfer);
    curl_easy_setopt(c, CURLOPT_XFERINFOFUNCTION, &report);
    curl_easy_setopt(c, CURLOPT_XFERINFODATA, &transfer);
    curl_easy_setopt(c, CURLOPT_NOPROGRESS, 0L);
    curl_easy_setopt(c, CURLOPT_FILETIME, 1L);
    applyProxy(c, proxy_);
    const CURLcode code = perform(c, stop);
    // Checked first, so a stopped transfer reads as stopped whatever code libcurl returned.
    if (stop.stop_requested()) return {base::Status::failure(url + ": stopped"), {}};
    if (transfer.tooLarge || code == CURLE_FILESIZE_EXCEEDED) {
        return {base::Status::failure(url + "：服务器返回的数据超过 " + megabytes(limits.maxBytes) + " 的上限，已停止接收"), {}};
    }
    if (code == CURLE_OPERATION_TIMEDOUT && limits.maxTime.count() > 0) {
        return {base::Status::failure(url + "：服务器在 " + std::to_string(limits.maxTime.count()) + " 秒内没有传完数据，已停止接收"), {}};
    }
    if (code != CURLE_OK) return {base::Status::failure(url + ": " + (*error ? error : curl_easy_strerror(code))), {}};
    long status = 0;
    curl_easy_getinfo(c, CURLINFO_RESPONSE_CODE, &status);
    // Redirects have been followed, so this is the status of the final reply.
    if (status >= 400) return {base::Status::failure(url + ": HTTP " + std::to_string(status)), {}};
    curl_off_t modified = -1;
    curl_easy_getinfo(c, CURLINFO_FILETIME_T, &modified);
    return {base::Status::success(), std::move(transfer.body), static_cast<std::int64_t>(modified)};
}

base::Status HttpClient::download(const std::string& url, const std::filesystem::path& file, std::stop_token stop,
                                  const TransferProgress& progress, TransferLimits limits) const {
    Fetched fetched = get(url, std::move(stop), progress, limits);
    if (!fetched.status) return fetched.status;
    return base::writeFileAtomically(file, fetched.body);
}

}  // namespace cf::online
