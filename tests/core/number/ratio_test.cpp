/*
 * Checks RatioText, which counts a code's characters in each digit class of a named ratio and
 * joins the counts with a full-width colon. It is compared with a plain count over every code, and
 * ratioNames must list the names in the order of kRatios. Hand cases cover longer codes, stray
 * characters and the empty results.
 */
#include "core/number/ratio.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/number/code.h"

namespace cf::number {
namespace {

// Each ratio's classes as digit texts, a digit counted in the first that holds it.
const std::vector<std::pair<std::string, std::vector<std::string>>> kRatios{
    {"奇偶比例", {"13579", "02468"}},       {"大小比例", {"56789", "01234"}},      {"质合比例", {"12357", "04689"}},
    {"大中小比例", {"789", "3456", "012"}}, {"012路比例", {"0369", "147", "258"}},
};

TEST(Ratio, CountsPerClassForAllCodes) {
    for (const auto& [name, classes] : kRatios) {
        for (const auto& code : allCodes()) {
            std::string expected;
            for (const auto& digits : classes) {
                // The separator is the full-width colon, not an ASCII one.
                if (!expected.empty()) expected += "：";
                int count = 0;
                for (char c : code) count += digits.find(c) != std::string::npos;
                expected += std::to_string(count);
            }
            ASSERT_EQ(RatioText(name, code), expected) << name << " " << code;
        }
    }
    std::vector<std::string> names;
    for (const auto& ratio : kRatios) names.push_back(ratio.first);
    EXPECT_THAT(ratioNames(), ::testing::ElementsAreArray(names));
}

TEST(Ratio, Examples) {
    EXPECT_EQ(RatioText("奇偶比例", "123"), "2：1");
    EXPECT_EQ(RatioText("大中小比例", "795"), "2：1：0");
    EXPECT_EQ(RatioText("012路比例", "000"), "3：0：0");
    // Characters outside every class are skipped, so "1a" gives 1：0.
    EXPECT_EQ(RatioText("奇偶比例", "13579"), "5：0");  // every character counts
    EXPECT_EQ(RatioText("奇偶比例", "1a"), "1：0");
}

TEST(Ratio, UnknownNameOrEmptyCodeGivesEmptyText) {
    EXPECT_EQ(RatioText("奇偶", "123"), "");
    EXPECT_EQ(RatioText("奇偶比例", ""), "");
    EXPECT_FALSE(isRatio("奇偶特征"));
    EXPECT_TRUE(isRatio("012路比例"));
}

}  // namespace
}  // namespace cf::number
