/*
 * Checks Inheritance, which counts how much of a code carries over from a reference result under a
 * named kind, and AdjacentIssueValue, which combines the digits at one named place of two results.
 */
#include "core/number/reference_relation.h"

#include <gtest/gtest.h>

namespace cf::number {
namespace {

TEST(ReferenceRelation, Inheritance) {
    const struct {
        const char* kind;
        const char* reference;
        const char* code;
        int expected;
    } cases[] = {
        {"数字遗传号码", "123", "311", 3}, {"数字遗传号码", "123", "456", 0}, {"同位遗传号码", "123", "143", 2},
        {"同位奇偶遗传", "123", "384", 2}, {"同位大小遗传", "159", "069", 3}, {"同位质合遗传", "104", "281", 2},
        {"同位遗传号码", "", "123", 0},    {"未知", "123", "123", 0},
    };
    // Kinds starting with 同位 compare place by place: "123" and "384" agree in parity at places 1
    // and 2. For 质合, "104" and "281" agree at 1 with 2 and 0 with 8. An empty reference or an
    // unknown kind gives 0.
    for (const auto& c : cases)
        EXPECT_EQ(Inheritance(c.reference, c.code, c.kind), c.expected)
            << c.kind << " " << c.reference << " " << c.code;
}

TEST(ReferenceRelation, AdjacentIssueValue) {
    // The 百位 sum is 7+3 = 10, kept whole, and the 十位 difference is 2-5 = -3. An unknown place, or
    // a name with no place, gives 0.
    EXPECT_EQ(AdjacentIssueValue("729", "358", "邻期位和|百位"), 10);  // no modulus
    EXPECT_EQ(AdjacentIssueValue("729", "358", "邻期位差|十位"), -3);
    EXPECT_EQ(AdjacentIssueValue("729", "358", "邻期位差|个位"), 1);
    EXPECT_EQ(AdjacentIssueValue("729", "358", "邻期位积|个位"), 0);
    EXPECT_EQ(AdjacentIssueValue("729", "358", "邻期位和|千位"), 0);
    EXPECT_EQ(AdjacentIssueValue("729", "358", "邻期位和"), 0);
}

}  // namespace
}  // namespace cf::number
