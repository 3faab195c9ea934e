#pragma once
// The program update check: the server's update information fetched on a
// worker and turned into what the UI shows. The manual check ("软件在线升级")
// and the check at start show the update dialog for a newer version; only the
// manual one says that the program is up to date. The even-day check asks a
// question instead of showing the dialog and says nothing else.

#include <chrono>
#include <functional>
#include <string>
#include <string_view>

#include "app/service_job.h"
#include "base/date_time.h"
#include "base/ext_ini_file.h"
#include "online/http_client.h"
#include "online/update_info.h"

namespace cf::app {

inline constexpr std::string_view kUpdatePath = "down/sschmx/SoftUpdate.asp";
// What the manual check cannot do without a server (see noServerMessage).
inline constexpr std::string_view kUpdateCheckWork = "检查软件更新";
inline constexpr std::string_view kUpdateUnavailable = "现在无法进行更新，请稍后再试！";
inline constexpr std::string_view kUpToDate = "您已经是最新的版本，不用升级。";

enum class UpdateCheckKind { Manual, AtStart, EvenDay };
// How long after the main window is shown the automatic checks start.
inline constexpr std::chrono::seconds kAtStartCheckDelay{5};
inline constexpr std::chrono::seconds kEvenDayCheckDelay{4};

struct UpdateAnswer {
    enum class Show {
        Nothing,
        Information,  // `message`, as information
        Dialog,       // the update dialog (Tfrm_UpdateInfo) with `message` as its text
        Question,     // `message`, as a question; Yes updates
    };
    Show show = Show::Nothing;
    std::string message;
    online::UpdateInfo info;  // the version and addresses when an update is offered

    bool operator==(const UpdateAnswer&) const = default;
};

// The update dialog's heading and text.
std::string updateDialogHeading(std::string_view programTitle);
std::string updateDialogText(std::string_view version);

// `answer` is the server's text, empty when the request failed.
UpdateAnswer updateAnswer(UpdateCheckKind kind, std::string_view answer);

// The even-day check runs on even days of the month when "chkAutoUpdateInfo"
// is ticked.
bool evenDayCheckDue(const base::TExtIniFile& config, const base::DateTime& today);

class UpdateCheck {
public:
    using Finished = std::function<void(UpdateAnswer answer)>;

    UpdateCheck(online::HttpClient client, UiPoster& ui) : client_(std::move(client)), job_(ui) {}

    // The request gives up after the configured time-out. False, with
    // nothing shown, when no server is configured or a check still runs.
    bool start(const base::TExtIniFile& config, UpdateCheckKind kind, Finished finished);
    bool running() const { return job_.running(); }

private:
    const online::HttpClient client_;
    ServiceJob<UpdateAnswer> job_;  // last: its worker ends before the rest goes
};

}  // namespace cf::app
