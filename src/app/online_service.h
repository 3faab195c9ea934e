#pragma once
// What the small online services (advertisements, message tips, update
// check) share: the program's identity in their requests, the configured
// time-out and the maker's home page.

#include <string>
#include <string_view>

#include "base/ext_ini_file.h"
#include "online/http_client.h"

namespace cf::app {

// The query keys naming this program and its version.
inline constexpr std::string_view kSoftQuery = "softid=84&ver=1.05";
inline constexpr int kLongestOnlineTimeout = 60;

// The server base followed by `path`; empty when no server is configured,
// so the service stays silent.
std::string serviceUrl(const base::TExtIniFile& config, std::string_view path);

// Text-sized transfers ending after the configured time-out (1 to 60 s).
online::TransferLimits serviceLimits(const base::TExtIniFile& config);

// The configured home page, else the server base.
std::string homePage(const base::TExtIniFile& config);

}  // namespace cf::app
