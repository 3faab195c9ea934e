/*
 * Keeps a short, most-recent-first list of links. New messages go in front, earlier links follow
 * unless their URL came again, and the list is cut to kMostHotLinks.
 */
#include "app/hot_links.h"

#include <algorithm>

namespace cf::app {

void HotLinks::add(const online::MessageList& messages) {
    std::vector<HotLink> fresh;
    for (const auto& message : messages) {
        // A message without a caption shows its text instead.
        const std::string& caption = message.caption.empty() ? message.text : message.caption;
        const auto same = [&](const HotLink& link) { return link.url == message.link; };
        // Within one batch, the first message with a given URL wins and later duplicates are
        // dropped.
        if (std::none_of(fresh.begin(), fresh.end(), same)) fresh.push_back({caption, message.link});
    }
    for (const auto& old : links_) {
        const auto same = [&](const HotLink& link) { return link.url == old.url; };
        // An old link whose URL came again gives way to the new entry, with its caption and
        // position.
        if (std::none_of(fresh.begin(), fresh.end(), same)) fresh.push_back(old);
    }
    if (fresh.size() > kMostHotLinks) fresh.resize(kMostHotLinks);
    links_ = std::move(fresh);
}

}  // namespace cf::app
