/*
 * Builds the draw server's addresses and reads its day feed: the XML is parsed into raw attribute
 * sets, and drawOf then checks each set and turns it into a draw to store.
 */
#include "online/draw_feed.h"

#include <algorithm>
#include <cstdio>
#include <pugixml.hpp>

#include "online/server_url.h"

namespace cf::online {

namespace {

bool fiveDigits(std::string_view text) {
    return text.size() == 5 && std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

}  // namespace

std::string dayText(const base::DateTime& day) {
    char text[16];
    // The fields are zero-padded to four, two and two digits; the 16-byte buffer holds the eight
    // characters and the terminator.
    std::snprintf(text, sizeof text, "%04d%02d%02d", day.year, day.month, day.day);
    return text;
}

std::string feedDayUrl(std::string_view serverBase, const base::DateTime& day) {
    return serverUrl(serverBase, "data/jxssc/" + dayText(day) + ".xml");
}

std::string gameRuleUrl(std::string_view serverBase) { return serverUrl(serverBase, "data/jxssc/LotRule.sql"); }

FeedDocument parseFeedDocument(std::string_view xml) {
    pugi::xml_document document;
    // A text that is not well-formed XML returns the default, Kind::Malformed with no draws.
    if (!document.load_buffer(xml.data(), xml.size())) return {};
    const pugi::xml_node root = document.document_element();
    if (std::string_view(root.name()) != "data") return {FeedDocument::Kind::OtherRoot, {}};
    FeedDocument feed{FeedDocument::Kind::Draws, {}};
    // Only element children count, so comments or text between draws are skipped; a missing
    // attribute reads as an empty text.
    for (const pugi::xml_node child : root.children())
        if (child.type() == pugi::node_element)
            feed.draws.push_back({child.attribute("qh").value(), child.attribute("hm").value(),
                                  child.attribute("rq").value(), child.attribute("sj").value()});
    return feed;
}

std::optional<number::Draw> drawOf(const FeedDraw& element) {
    const auto time = base::parseDateTime(element.rq + " " + element.sj + ":00");
    if (!fiveDigits(element.hm) || !time) return std::nullopt;
    return number::Draw{element.qh, element.hm.substr(2, 3), "", base::formatDateTime(*time)};
}

}  // namespace cf::online
