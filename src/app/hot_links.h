#pragma once
// The main window's "论坛热点推荐" links: the captions of the message tips that
// arrived, newest first, each linking to its message's page.

#include <cstddef>
#include <string>
#include <vector>

#include "online/message_list.h"

namespace cf::app {

inline constexpr std::size_t kMostHotLinks = 8;

struct HotLink {
    std::string caption;
    std::string url;

    bool operator==(const HotLink&) const = default;
};

class HotLinks {
public:
    // The messages' links go on top in their order; a link already listed
    // moves up, and the oldest beyond kMostHotLinks drop out.
    void add(const online::MessageList& messages);
    const std::vector<HotLink>& links() const { return links_; }

private:
    std::vector<HotLink> links_;
};

}  // namespace cf::app
