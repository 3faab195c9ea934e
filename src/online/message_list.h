#pragma once
// The message tips the server sends (TArrMessRec): messages separated by
// "@_@", each "caption|text|link", "$_$" standing for a line break.

#include <string>
#include <string_view>
#include <vector>

namespace cf::online {

struct MessageRecord {
    std::string caption;
    std::string text;
    std::string link;

    bool operator==(const MessageRecord&) const = default;
};
using MessageList = std::vector<MessageRecord>;

// The link is everything after the second "|"; fields are trimmed. A
// message without text is left out; one without a link gets `homePage`.
MessageList parseMessageList(std::string_view text, std::string_view homePage);

}  // namespace cf::online
