// The day feed of the draw-data server: any document parses to one of its
// three kinds, and every draw taken from it has a three-digit result and a
// start time the database stores as it is.

#include "data/dm_3d.h"
#include "fuzz_support.h"
#include "online/draw_feed.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using namespace cf;
    const std::string_view xml(reinterpret_cast<const char*>(data), size);
    const auto feed = online::parseFeedDocument(xml);
    if (feed.kind != online::FeedDocument::Kind::Draws) FUZZ_CHECK(feed.draws.empty());
    for (const auto& element : feed.draws) {
        const auto draw = online::drawOf(element);
        if (!draw) continue;
        FUZZ_CHECK(draw->issue == element.qh);
        FUZZ_CHECK(draw->result.size() == 3 && draw->result == element.hm.substr(2));
        FUZZ_CHECK(data::canonicalStartTime(draw->startTime) == draw->startTime);
    }
    return 0;
}
