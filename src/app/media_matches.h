#pragma once
// The media assistant's preparation: the hits of every stored media on its
// issue's result, under the progress window.

#include "app/progress.h"
#include "base/status.h"

namespace cf::data {
class Tdm3D;
}

namespace cf::app {

inline constexpr std::string_view kMediaMatchesText = "正在进行媒体数据统计，请稍等...";

// UpdateMediaMatches for the database's current game; stops when the
// progress window is cancelled.
base::Status updateMediaMatches(data::Tdm3D& db, Progress& progress);

}  // namespace cf::app
