/*
 * Tests the conversion between a media text of comma-separated places and three per-place
 * selections, and the count of straight codes those selections give.
 */
#include "app/filter_dialogs/media_text.h"

#include <gtest/gtest.h>

namespace cf::app {
namespace {

using bets::Selections;

TEST(MediaText, SelectionsOfMedia) {
    struct Case {
        std::string media;
        std::optional<Selections> selections;
    };
    // Text without commas splits into single characters when it has exactly three, and otherwise
    // fills all three places; anything but three parts gives no selections.
    const Case cases[] = {
        {"0123,456,789", Selections{"0123", "456", "789"}},
        {"147", Selections{"1", "4", "7"}},
        {"0123", Selections{"0123", "0123", "0123"}},
        {"1,,9", Selections{"1", "", "9"}},
        {"", std::nullopt},
        {"1,2", std::nullopt},
        {"1,2,3,4", std::nullopt},
    };
    for (const auto& c : cases) EXPECT_EQ(selectionsOfMedia(c.media), c.selections) << c.media;
}

TEST(MediaText, MediaOfSelectionsAndStraightCount) {
    const Selections s{"0123", "456", "789"};
    EXPECT_EQ(mediaOfSelections(s), "0123,456,789");
    EXPECT_EQ(selectionsOfMedia(mediaOfSelections(s)), s);
    // 36 is 4 × 3 × 3, the sizes of the three places multiplied; an empty place makes it 0.
    EXPECT_EQ(straightCount(s), 36);
    EXPECT_EQ(straightCount({"1", "", "9"}), 0);
}

}  // namespace
}  // namespace cf::app
