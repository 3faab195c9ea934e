/*
 * Checks DateTime formatting, strict parsing, and arithmetic across day and year boundaries.
 */
#include "base/date_time.h"

#include <gtest/gtest.h>

namespace cf::base {
namespace {

TEST(DateTime, FormatsTheSystemsTexts) {
    // Every field is zero-padded to two digits in the formatted text.
    DateTime t{2009, 1, 5, 9, 8, 0};
    EXPECT_EQ(formatDate(t), "2009-01-05");
    EXPECT_EQ(formatTime(t), "09:08:00");
    EXPECT_EQ(formatDateTime(t), "2009-01-05 09:08:00");
}

TEST(DateTime, ParsesValidTextsAndRefusesOthers) {
    struct Case {
        const char* text;
        std::optional<DateTime> expected;
    };
    // Single-digit fields parse, and 2008 has a 29 February while 2009 does not. Hour 24, a
    // missing time, a two-digit year and trailing text are all refused.
    const Case cases[] = {
        {"2009-01-05 09:08:00", DateTime{2009, 1, 5, 9, 8, 0}},
        {"2008-2-29 9:8:7", DateTime{2008, 2, 29, 9, 8, 7}},
        {"2009-02-29 00:00:00", std::nullopt},
        {"2009-01-05 24:00:00", std::nullopt},
        {"2009-01-05", std::nullopt},
        {"09-01-05 00:00:00", std::nullopt},
        {"2009-01-05 00:00:00x", std::nullopt},
        {"", std::nullopt},
    };
    for (const auto& c : cases) EXPECT_EQ(parseDateTime(c.text), c.expected) << c.text;
    EXPECT_EQ(parseDate("2010-12-31"), (DateTime{2010, 12, 31, 0, 0, 0}));
    EXPECT_FALSE(parseDate("2010-13-01"));
    EXPECT_EQ(parseTime("22:58:00")->hour, 22);
    EXPECT_FALSE(parseTime("22:60:00"));
}

TEST(DateTime, ArithmeticCrossesDaysAndYears) {
    DateTime t{2009, 12, 31, 22, 58, 0};
    // 22:58:00 plus 3720 seconds reaches midnight of the next year.
    EXPECT_EQ(t.plusSeconds(3600 + 120), (DateTime{2010, 1, 1, 0, 0, 0}));
    // From 09:00:00 to 22:59:59 is 50399 seconds.
    EXPECT_EQ(secondsBetween(DateTime{2009, 1, 5, 9, 0, 0}, DateTime{2009, 1, 5, 22, 59, 59}), 13 * 3600 + 59 * 60 + 59);
    EXPECT_LT((DateTime{2009, 1, 5, 9, 0, 0}), (DateTime{2009, 1, 5, 9, 0, 1}));
}

}  // namespace
}  // namespace cf::base
