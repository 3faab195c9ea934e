#pragma once
// The release notes of the update dialog: the text at the update
// information's "Info" address, fetched on a worker, or "更新说明下载失败。"
// when it does not arrive. The dialog shows the text read-only.

#include <functional>
#include <string>
#include <string_view>

#include "app/service_job.h"
#include "base/ext_ini_file.h"
#include "online/http_client.h"

namespace cf::app {

inline constexpr std::string_view kReleaseNotesFailed = "更新说明下载失败。";

class ReleaseNotes {
public:
    using Finished = std::function<void(std::string text)>;

    ReleaseNotes(online::HttpClient client, UiPoster& ui) : client_(std::move(client)), job_(ui) {}

    // Within the configured time-out. False while an earlier one still runs.
    bool start(const base::TExtIniFile& config, const std::string& address, Finished finished);
    bool running() const { return job_.running(); }

private:
    const online::HttpClient client_;
    ServiceJob<std::string> job_;  // last: its worker ends before the rest goes
};

}  // namespace cf::app
