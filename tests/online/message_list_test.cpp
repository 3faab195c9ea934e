/*
 * Tests parseMessageList. Records are separated by "@_@" and fields by "|", giving title, content
 * and link, each trimmed. The link takes the rest of the record, including further "|" characters.
 * "$_$" becomes CRLF. An empty link falls back to the home address. A record whose content is
 * blank, like "三", is dropped, and so is one without any separator.
 */
#include "online/message_list.h"

#include <gtest/gtest.h>

namespace cf::online {
namespace {

const std::string kHome = "http://home/";

TEST(MessageList, FieldsTrimmedLinkIsTheRestLineBreaksReplaced) {
    const MessageList messages =
        parseMessageList(" 标题 | 第一行$_$第二行 | http://x/?a=1|b @_@二| 内容 |@_@三|  |http://y/@_@无分隔", kHome);
    ASSERT_EQ(messages.size(), 2u);
    EXPECT_EQ(messages[0], (MessageRecord{"标题", "第一行\r\n第二行", "http://x/?a=1|b"}));
    EXPECT_EQ(messages[1], (MessageRecord{"二", "内容", kHome}));
}

TEST(MessageList, NothingFromAnEmptyOrMalformedAnswer) {
    EXPECT_TRUE(parseMessageList("", kHome).empty());
    EXPECT_TRUE(parseMessageList("<html><body>Server Error</body></html>", kHome).empty());
}

}  // namespace
}  // namespace cf::online
