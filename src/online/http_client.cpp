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

struct Transfer {
    std::string body;
    const TransferProgress* progress = nullptr;
};

std::size_t receive(char* data, std::size_t size, std::size_t count, void* transfer) {
    static_cast<Transfer*>(transfer)->body.append(data, size * count);
    return size * count;
}

int report(void* transfer, curl_off_t total, curl_off_t received, curl_off_t, curl_off_t) {
    const auto* progress = static_cast<Transfer*>(transfer)->progress;
    const bool goOn = !progress || !*progress || (*progress)(received, total);
    return goOn ? 0 : 1;  // non-zero makes libcurl abort the transfer
}

void initialiseOnce() {
    static std::once_flag once;
    std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

void applyProxy(CURL* curl, const ProxySettings& proxy) {
    switch (proxy.mode) {
    case ProxySettings::Mode::Environment: break;  // libcurl reads the variables itself
    case ProxySettings::Mode::Configured:
        curl_easy_setopt(curl, CURLOPT_PROXY, (proxy.host + ":" + proxy.port).c_str());
        break;
    case ProxySettings::Mode::None: curl_easy_setopt(curl, CURLOPT_PROXY, ""); break;
    }
}

}  // namespace

HttpClient::HttpClient(ProxySettings proxy, std::chrono::seconds connectTimeout)
    : proxy_(std::move(proxy)), connectTimeout_(connectTimeout) {
    initialiseOnce();
}

Fetched HttpClient::get(const std::string& url, const TransferProgress& progress) const {
    const std::unique_ptr<CURL, decltype(&curl_easy_cleanup)> curl(curl_easy_init(), &curl_easy_cleanup);
    if (!curl) return {base::Status::failure("cannot start a transfer"), {}};
    Transfer transfer{{}, &progress};
    char error[CURL_ERROR_SIZE] = "";
    CURL* c = curl.get();
    curl_easy_setopt(c, CURLOPT_URL, url.c_str());
    curl_easy_setopt(c, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(c, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(c, CURLOPT_CONNECTTIMEOUT, static_cast<long>(connectTimeout_.count()));
    curl_easy_setopt(c, CURLOPT_LOW_SPEED_LIMIT, kStallBytesPerSecond);
    curl_easy_setopt(c, CURLOPT_LOW_SPEED_TIME, kStallSeconds);
    curl_easy_setopt(c, CURLOPT_ERRORBUFFER, error);
    curl_easy_setopt(c, CURLOPT_WRITEFUNCTION, &receive);
    curl_easy_setopt(c, CURLOPT_WRITEDATA, &transfer);
    curl_easy_setopt(c, CURLOPT_XFERINFOFUNCTION, &report);
    curl_easy_setopt(c, CURLOPT_XFERINFODATA, &transfer);
    curl_easy_setopt(c, CURLOPT_NOPROGRESS, progress ? 0L : 1L);
    applyProxy(c, proxy_);
    const CURLcode code = curl_easy_perform(c);
    if (code != CURLE_OK) return {base::Status::failure(url + ": " + (*error ? error : curl_easy_strerror(code))), {}};
    long status = 0;
    curl_easy_getinfo(c, CURLINFO_RESPONSE_CODE, &status);
    if (status >= 400) return {base::Status::failure(url + ": HTTP " + std::to_string(status)), {}};
    return {base::Status::success(), std::move(transfer.body)};
}

base::Status HttpClient::download(const std::string& url, const std::filesystem::path& file,
                                  const TransferProgress& progress) const {
    Fetched fetched = get(url, progress);
    if (!fetched.status) return fetched.status;
    return base::writeFileAtomically(file, fetched.body);
}

}  // namespace cf::online
