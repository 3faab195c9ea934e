/*
 * Tests the advertisement rotation. tick() returns an ad to show, or nothing while the current one
 * stays up. The picture check passed to the constructor decides whether an ad can be shown. setAds
 * replaces the list that the rotation walks through.
 */
#include "app/ad_rotation.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

namespace cf::app {
namespace {

// What each tick shows: the advertisement's text, "" when nothing changes.
std::vector<std::string> shown(AdRotation& rotation, int ticks) {
    std::vector<std::string> texts;
    for (int i = 0; i < ticks; ++i) {
        const auto ad = rotation.tick();
        texts.push_back(ad ? ad->text : "");
    }
    return texts;
}

online::AdList twoAds() { return {{"a.jpg", "/ad/a.jpg", "A", "http://a/", 1}, {"b.jpg", "/ad/b.jpg", "B", "", 2}}; }

// B, with stay 2, shows and then holds for 2 ticks; A, with stay 1, shows and holds for 1; then B
// comes again.
TEST(AdRotation, SecondFirstEachForItsStayTimePlusOneTicks) {
    AdRotation rotation([](const std::filesystem::path&) { return true; });
    EXPECT_EQ(shown(rotation, 2), (std::vector<std::string>{"", ""}));  // nothing to show yet
    rotation.setAds(twoAds());
    EXPECT_EQ(shown(rotation, 7), (std::vector<std::string>{"B", "", "", "A", "", "B", ""}));
}

// B's picture is missing, so its tick is blank and A shows on the next; the fourth tick reaches B
// again and is blank.
TEST(AdRotation, AMissingPictureEndsItsTickAndTheNextOneFollows) {
    std::set<std::filesystem::path> missing{"/ad/b.jpg"};
    AdRotation rotation([&](const std::filesystem::path& file) { return !missing.contains(file); });
    rotation.setAds(twoAds());
    EXPECT_EQ(shown(rotation, 4), (std::vector<std::string>{"", "A", "", ""}));
    // With the picture back, B shows at once and then holds.
    missing.clear();
    rotation.setAds({twoAds()[1]});  // a shorter list: the index wraps
    EXPECT_EQ(shown(rotation, 2), (std::vector<std::string>{"B", ""}));
}

}  // namespace
}  // namespace cf::app
