/*
 * Tests reading the day from an issue text and checking a draw's issue and result against its draw
 * time.
 */
#include "data/draw_check.h"

#include <gtest/gtest.h>

namespace cf::data {
namespace {

TEST(DrawCheck, IssueDays) {
    // Nine-digit issues start with yyMMdd, and the years are read as 20yy, so 99 gives 2099.
    EXPECT_EQ(issueDay("250120001"), (base::DateTime{2025, 1, 20}));
    EXPECT_EQ(issueDay("70120012"), (base::DateTime{2007, 1, 20}));  // 2000-2009 without the leading zero
    EXPECT_EQ(issueDay("991231999"), (base::DateTime{2099, 12, 31}));
    // Refused: a leading zero or blank, seven or ten characters, a non-digit, and an impossible
    // day or month.
    for (const char* notStored : {"", "070120012", "0120012", "1250120001", "250120-001", "25012000a", "250230001",
                                  "251320001", " 250120001"})
        EXPECT_FALSE(issueDay(notStored)) << notStored;
}

TEST(DrawCheck, Draws) {
    const base::DateTime drawn{2025, 1, 20, 9, 8, 0};
    const struct {
        const char* issue;
        const char* result;
        DrawFault fault;
    } cases[] = {
        {"250120001", "123", DrawFault::None},
        {"250120001", "", DrawFault::None},  // not drawn yet
        {"250120001", "12a", DrawFault::Result},
        {"250120001", "12", DrawFault::Result},
        {"250120001", "1234", DrawFault::Result},
        {"250120001", " 123", DrawFault::Result},
        {"250121001", "123", DrawFault::IssueDay},
        {"240120001", "123", DrawFault::IssueDay},
        {"", "123", DrawFault::IssueForm},
        {"250120-001", "123", DrawFault::IssueForm},
        {"25012a001", "12a", DrawFault::IssueForm},  // the first fault is told
    };
    for (const auto& c : cases) EXPECT_EQ(checkDraw(c.issue, drawn, c.result), c.fault) << c.issue << " " << c.result;
}

}  // namespace
}  // namespace cf::data
