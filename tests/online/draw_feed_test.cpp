/*
 * Tests the draw feed helpers. feedDayUrl and gameRuleUrl add "data/jxssc/..." to the base address
 * and put in the slash when the base lacks one. parseFeedDocument sorts a document into draws, a
 * document with another root element, or a malformed one. drawOf turns a row into a Draw: the last
 * three of five digits become the result, and the date and "h:mm" become "yyyy-mm-dd hh:mm:00".
 */
#include "online/draw_feed.h"

#include <gtest/gtest.h>

#include "online/feed_server.h"

namespace cf::online {
namespace {

TEST(DrawFeed, Addresses) {
    EXPECT_EQ(feedDayUrl("http://host/", {2007, 1, 20}), "http://host/data/jxssc/20070120.xml");
    // A base without a trailing slash gets one before "data/".
    EXPECT_EQ(feedDayUrl("http://host/x", {2025, 12, 3}), "http://host/x/data/jxssc/20251203.xml");
    EXPECT_EQ(gameRuleUrl("http://host/"), "http://host/data/jxssc/LotRule.sql");
}

TEST(DrawFeed, Documents) {
    const auto good = parseFeedDocument(test::feedDocument(
        {{"250120001", "12345", "2025-01-20", "09:08"}, {"250120002", "00789", "2025-01-20", "09:18"}}));
    ASSERT_EQ(good.kind, FeedDocument::Kind::Draws);
    ASSERT_EQ(good.draws.size(), 2u);
    EXPECT_EQ(good.draws[1].qh, "250120002");
    EXPECT_EQ(parseFeedDocument("<other><row qh=\"1\"/></other>").kind, FeedDocument::Kind::OtherRoot);
    // An unclosed row element makes the XML malformed, and so does empty text.
    EXPECT_EQ(parseFeedDocument("<data><row qh=\"1\"></data>").kind, FeedDocument::Kind::Malformed);
    EXPECT_EQ(parseFeedDocument("").kind, FeedDocument::Kind::Malformed);
    // A data root with no rows is a valid document with zero draws.
    EXPECT_EQ(parseFeedDocument("<data/>").draws.size(), 0u);
}

TEST(DrawFeed, DrawsOfElements) {
    const auto draw = drawOf({"250120001", "12345", "2025-01-20", "9:08"});
    ASSERT_TRUE(draw);
    EXPECT_EQ(draw->issue, "250120001");
    // "12345" keeps its last three digits, "345", and "9:08" is padded to "09:08:00".
    EXPECT_EQ(draw->result, "345");
    EXPECT_EQ(draw->startTime, "2025-01-20 09:08:00");
    // These are rejected in turn: four digits, a letter among the digits, an empty time, and a
    // date without dashes.
    EXPECT_FALSE(drawOf({"250120001", "1234", "2025-01-20", "09:08"}));
    EXPECT_FALSE(drawOf({"250120001", "12a45", "2025-01-20", "09:08"}));
    EXPECT_FALSE(drawOf({"250120001", "12345", "2025-01-20", ""}));
    EXPECT_FALSE(drawOf({"250120001", "12345", "20250120", "09:08"}));
}

}  // namespace
}  // namespace cf::online
