#pragma once
// The base of the media kinds that read the "E|" and "S|" header lines
// (超级媒体, 平均命中, 超级对比, 交集滤除, 交集保留): after ParseHeader, the
// kind's lines one by one.

#include <functional>
#include <string_view>

#include "core/filters/sup_filter.h"

namespace cf::filters {

class MediaFilter : public TSupFilter {
public:
    using TSupFilter::TSupFilter;

protected:
    // Hands Lines[first..] to `read` in order; at the first it refuses, that
    // line is remembered as unreadable and the result is false. The lines
    // read before it stay read.
    bool readEach(std::size_t first, const std::function<bool(std::string_view)>& read);
};

}  // namespace cf::filters
