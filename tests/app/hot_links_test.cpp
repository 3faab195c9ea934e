/*
 * Tests HotLinks, which puts each new batch of messages on top, keeps one link per address and
 * holds at most kMostHotLinks.
 */
#include "app/hot_links.h"

#include <gtest/gtest.h>

namespace cf::app {
namespace {

TEST(HotLinks, NewestOnTopWithoutRepeatsAndAtMostEight) {
    HotLinks links;
    // A message with no caption takes its second text, and a later repeat of an address within one
    // batch is dropped.
    links.add({{"一", "甲", "http://1/"}, {"", "无标题", "http://2/"}, {"一again", "x", "http://1/"}});
    EXPECT_EQ(links.links(), (std::vector<HotLink>{{"一", "http://1/"}, {"无标题", "http://2/"}}));
    // A known address takes the new caption and moves up with its batch.
    links.add({{"三", "丙", "http://3/"}, {"二新", "乙", "http://2/"}});
    EXPECT_EQ(links.links(),
              (std::vector<HotLink>{{"三", "http://3/"}, {"二新", "http://2/"}, {"一", "http://1/"}}));
    online::MessageList many;
    for (int i = 0; i < 10; ++i) many.push_back({"m" + std::to_string(i), "t", "http://m" + std::to_string(i)});
    links.add(many);
    ASSERT_EQ(links.links().size(), kMostHotLinks);
    EXPECT_EQ(links.links().front().caption, "m0");
    EXPECT_EQ(links.links().back().caption, "m7");
}

}  // namespace
}  // namespace cf::app
