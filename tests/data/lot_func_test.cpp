/*
 * Tests issue text conversion. ConvertIssue adds a dash to an issue without one and removes every
 * dash from one that has any ("-1-2-" becomes "12"). StoredIssue removes the dashes and the
 * leading zeros, so "000-000" becomes "0".
 */
#include "data/lot_func.h"

#include <gtest/gtest.h>

namespace cf::data {
namespace {

TEST(T3DLotFunc, IssueTexts) {
    const struct {
        const char* text;
        const char* converted;
    } cases[] = {
        {"70120012", "70120-012"}, {"250120012", "250120-012"}, {"070120012", "070120-012"},
        {"70120-012", "70120012"}, {"080120-012", "080120012"}, {"2501", "2501-"},
        {"-1-2-", "12"},
    };
    for (const auto& c : cases) EXPECT_EQ(T3DLotFunc::ConvertIssue(c.text), c.converted) << c.text;
    EXPECT_EQ(T3DLotFunc::StoredIssue("080120-012"), "80120012");
    EXPECT_EQ(T3DLotFunc::StoredIssue("250120-012"), "250120012");
    EXPECT_EQ(T3DLotFunc::StoredIssue("000-000"), "0");
    EXPECT_EQ(T3DLotFunc::StoredIssue("a-1"), "a1");
}

}  // namespace
}  // namespace cf::data
