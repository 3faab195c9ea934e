/*
 * Reads the media kinds' lines after the header one at a time through a callback, stopping at the
 * first refused line.
 */
#include "core/filters/kinds/media_filter.h"

namespace cf::filters {

bool MediaFilter::readEach(std::size_t first, const std::function<bool(std::string_view)>& read) {
    for (std::size_t i = first; i < Lines.size(); ++i) {
        if (!read(Lines[i])) return unreadable(Lines[i]);
    }
    return true;
}

}  // namespace cf::filters
