#pragma once
// The advertisement download (TAdDownThread), run each time the picture is
// activated: the list from the server, else the one kept in "ad.dat"; the
// pictures into the advertisement folder and, when all of them arrived,
// "ad.dat" rewritten from the list. The list reaches the UI thread whole.

#include <filesystem>
#include <functional>
#include <stop_token>
#include <string>
#include <string_view>

#include "app/service_job.h"
#include "base/ext_ini_file.h"
#include "online/ad_list.h"
#include "online/http_client.h"

namespace cf::app {

inline constexpr std::string_view kAdListPath = "data/ad/softad.asp?softid=84&ver=1.05";

struct AdRequest {
    std::string listUrl;  // empty: no server, "ad.dat" only
    std::filesystem::path folder;
    online::TransferLimits limits;
};

// The whole work of one activation, on the worker.
online::AdList loadAds(const online::HttpClient& client, const AdRequest& request, std::stop_token stop);

class AdService {
public:
    using Finished = std::function<void(online::AdList ads)>;

    AdService(online::HttpClient client, UiPoster& ui) : client_(std::move(client)), job_(ui) {}

    // The list goes to `finished` on the UI thread (empty when there is none).
    // False while an earlier activation still runs.
    bool start(const base::TExtIniFile& config, const std::filesystem::path& folder, Finished finished);
    bool running() const { return job_.running(); }

private:
    const online::HttpClient client_;
    ServiceJob<online::AdList> job_;  // last: its worker ends before the rest goes
};

}  // namespace cf::app
