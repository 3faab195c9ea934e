#pragma once
// Whether a broadcast the main window asks for is shown: once a day at
// least, and again the same day when the broadcast is newer than the last
// one shown. The window itself ("frmBroadcast") belongs to the UI.

#include <optional>
#include <string>
#include <string_view>

#include "app/clock.h"
#include "base/date_time.h"
#include "base/ext_ini_file.h"
#include "base/status.h"

namespace cf::app {

inline constexpr std::string_view kBroadcastWindowName = "frmBroadcast";
inline constexpr std::string_view kBroadcastCaption = "衡码星系统广播";

struct BroadcastDecision {
    bool show = false;
    // The texts to store, when they change.
    std::optional<std::string> lastModified;  // "yyyy-mm-dd hh:nn:ss"
    std::optional<std::string> lastShowDate;  // "yyyy-mm-dd"

    bool operator==(const BroadcastDecision&) const = default;
};

// `requested` is the time of the request; the zero time (DateTime{}) asks
// for nothing.
BroadcastDecision decideBroadcast(const base::TExtIniFile& config, const Clock& clock,
                                  const base::DateTime& requested);

// Saves the decision's texts at once (nothing when there are none).
base::Status storeBroadcast(base::TExtIniFile& config, const BroadcastDecision& decision);

}  // namespace cf::app
