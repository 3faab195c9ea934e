/*
 * Fetches the notes on the job's worker within the configured service limits. An empty address
 * fails without a request, and a failed fetch gives kReleaseNotesFailed; otherwise the GBK body is
 * converted to UTF-8.
 */
#include "app/release_notes.h"

#include "app/online_service.h"
#include "base/gbk.h"

namespace cf::app {

bool ReleaseNotes::start(const base::TExtIniFile& config, const std::string& address, Finished finished) {
    return job_.start(
        [this, address, limits = serviceLimits(config)](std::stop_token stop) {
            const online::Fetched fetched = address.empty() ? online::Fetched{base::Status::failure("no address"), {}}
                                                            : client_.get(address, stop, {}, limits);
            return fetched.status ? base::gbkToUtf8(fetched.body) : std::string(kReleaseNotesFailed);
        },
        std::move(finished));
}

}  // namespace cf::app
