#pragma once
// The server's update information: entries name=value separated by ";", of
// which "version", "url" (the new program) and "Info" (the release notes).

#include <string>
#include <string_view>

namespace cf::online {

// The version this program has; a higher one is an update.
inline constexpr std::string_view kOwnVersion = "1.05";

struct UpdateInfo {
    std::string version;
    std::string url;
    std::string info;

    bool operator==(const UpdateInfo&) const = default;
};

UpdateInfo parseUpdateInfo(std::string_view text);

// A version of at most five characters (empty counting as "0") that, read as
// a decimal number, is above kOwnVersion. "1.1" is; "1.0.10" is too long and
// anything not a number is no update.
bool offersUpdate(std::string_view version);

}  // namespace cf::online
