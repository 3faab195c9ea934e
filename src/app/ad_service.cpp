/*
 * Loads the advertisement list for one activation: the server's list when a list address is set
 * and the request succeeds, otherwise the list parsed from the kept file in the folder. With a
 * server list, each picture is fetched into the folder, and the kept file is rewritten only when
 * every picture arrived. AdService::start packs the address, folder and limits into an AdRequest
 * and hands loadAds to its job, whose list goes to the Finished callback.
 */
#include "app/ad_service.h"

#include <algorithm>
#include <iterator>

#include "app/online_service.h"
#include "base/gbk.h"
#include "base/text_file.h"

namespace cf::app {
namespace {

online::AdList fetchList(const online::HttpClient& client, const AdRequest& request, std::stop_token stop) {
    if (request.listUrl.empty()) return {};
    const online::Fetched fetched = client.get(request.listUrl, stop, {}, request.limits);
    // A failed status gives an empty list, which sends loadAds to the kept file; the body is
    // converted from GBK to UTF-8 before parsing.
    if (!fetched.status) return {};
    return online::parseAdList(base::gbkToUtf8(fetched.body), request.folder);
}

online::AdList keptList(const std::filesystem::path& folder) {
    const auto text = base::readTextFile(folder / std::string(online::kAdFileName));
    return text ? online::parseAdList(*text, folder) : online::AdList{};
}

// A file name only names a picture already in the folder.
bool fetchPicture(const online::HttpClient& client, const online::AdRecord& ad, const AdRequest& request,
                  std::stop_token stop) {
    if (!online::isAddress(ad.imageSource)) return std::filesystem::exists(ad.localFile);
    return client.download(ad.imageSource, ad.localFile, stop, {}, request.limits).ok();
}

}  // namespace

online::AdList loadAds(const online::HttpClient& client, const AdRequest& request, std::stop_token stop) {
    online::AdList ads = fetchList(client, request, stop);
    // An empty server list means the kept file is used as it stands, and no picture is fetched;
    // this covers no address, a failed request and a list with no entries.
    if (ads.empty()) return keptList(request.folder);
    std::error_code ignored;
    std::filesystem::create_directories(request.folder, ignored);
    const auto arrived = std::count_if(ads.begin(), ads.end(), [&](const online::AdRecord& ad) {
        return fetchPicture(client, ad, request, stop);
    });
    // count_if visits every record, so each picture is tried even after one fails; with 3 of 4
    // arriving, the kept file stays as it was.
    if (arrived == std::ssize(ads)) {
        // A failed rewrite keeps the old file, which still names pictures that exist.
        (void)base::writeTextLines(request.folder / std::string(online::kAdFileName), online::adFileLines(ads));
    }
    return ads;
}

bool AdService::start(const base::TExtIniFile& config, const std::filesystem::path& folder, Finished finished) {
    AdRequest request{serviceUrl(config, kAdListPath), folder, serviceLimits(config)};
    return job_.start(
        [this, request = std::move(request)](std::stop_token stop) { return loadAds(client_, request, stop); },
        std::move(finished));
}

}  // namespace cf::app
