#include "app/filter_dialogs/sup_media_line.h"

#include <string>

#include "app/filter_dialogs/media_text.h"

namespace cf::app {

namespace {

// The text up to `separator` (all of it when absent); the rest goes on after it.
std::string take(std::string_view& rest, char separator) {
    const auto at = rest.find(separator);
    std::string field(rest.substr(0, at));
    rest = at == std::string_view::npos ? std::string_view() : rest.substr(at + 1);
    return field;
}

}  // namespace

SupMediaLine supMediaLine(std::string_view line) {
    SupMediaLine out;
    out.remove = !line.empty() && line.front() == 'D';
    std::string_view rest = line.size() > 2 ? line.substr(2) : std::string_view();
    out.selections = selectionsOfMedia(take(rest, ':'));
    out.ranges.matchMin = take(rest, '-');
    out.ranges.matchMax = take(rest, ':');
    out.ranges.errorMin = take(rest, '-');
    out.ranges.errorMax = std::string(rest);
    return out;
}

}  // namespace cf::app
