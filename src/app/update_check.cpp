/*
 * Turns the server's update answer into what the UI shows, and runs the fetch through a ServiceJob
 * worker. start builds the address from the configuration and fetches on the worker. There it
 * converts a successful GBK body to UTF-8 and passes it to updateAnswer, so only the finished
 * UpdateAnswer reaches the UI thread.
 */
#include "app/update_check.h"

#include "app/config_keys.h"
#include "app/online_service.h"
#include "base/gbk.h"

namespace cf::app {
namespace {

UpdateAnswer information(std::string_view message) {
    return {UpdateAnswer::Show::Information, std::string(message), {}};
}

}  // namespace

std::string updateDialogHeading(std::string_view programTitle) { return std::string(programTitle) + "更新说明"; }

std::string updateDialogText(std::string_view version) {
    return "目前的最新版本是 V" + std::string(version) + ", 您是否需要立即升级？\r\n\r\n" +
           "注意：软件升级前会自动关闭当前软件。";
}

UpdateAnswer updateAnswer(UpdateCheckKind kind, std::string_view answer) {
    using Show = UpdateAnswer::Show;
    const bool evenDay = kind == UpdateCheckKind::EvenDay;
    // An empty answer stands for a failed request. The manual and at-start checks then say that
    // updating is unavailable; the even-day check shows nothing.
    if (answer.empty()) return evenDay ? UpdateAnswer{} : information(kUpdateUnavailable);
    const online::UpdateInfo info = online::parseUpdateInfo(answer);
    // Whether the parsed version is newer is decided by offersUpdate. The even-day check asks a
    // question, while the other two show the dialog.
    if (online::offersUpdate(info.version)) {
        if (evenDay)
            return {Show::Question, "目前的最新版本是 V" + info.version + ", 您是否愿意现在就升级？", info};
        return {Show::Dialog, updateDialogText(info.version), info};
    }
    if (kind == UpdateCheckKind::Manual) return information(kUpToDate);
    return {};
}

bool evenDayCheckDue(const base::TExtIniFile& config, const base::DateTime& today) {
    // With the key ticked the check is due on the 14th, but never on the 15th, whatever the key
    // says.
    return today.day % 2 == 0 && readKey(config, config::kAutoUpdateInfo);
}

bool UpdateCheck::start(const base::TExtIniFile& config, UpdateCheckKind kind, Finished finished) {
    const std::string url = serviceUrl(config, kUpdatePath);
    if (url.empty()) return false;
    return job_.start(
        [this, url, kind, limits = serviceLimits(config)](std::stop_token stop) {
            const online::Fetched fetched = client_.get(url, stop, {}, limits);
            return updateAnswer(kind, fetched.status ? base::gbkToUtf8(fetched.body) : std::string());
        },
        std::move(finished));
}

}  // namespace cf::app
