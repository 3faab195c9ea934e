#pragma once
// The program's titles and the main window caption.

#include <optional>
#include <string>
#include <string_view>

#include "base/date_time.h"

namespace cf::app {

inline constexpr std::string_view kStartTitle = "时时乐衡码星(专业版)";
inline constexpr std::string_view kApplicationTitle = "时时彩衡码星(后三位)";
inline constexpr std::string_view kVersion = "1.05";

// kApplicationTitle + agent label + " " + version, followed for the ordinary
// version type "0" by " Build " and the program file's date as yymmdd.
std::string mainWindowCaption(std::string_view agentLabel, std::string_view versionType,
                              const std::optional<base::DateTime>& programFileTime);

}  // namespace cf::app
