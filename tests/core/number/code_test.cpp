/*
 * Tests the basic code helpers on the full set of 1000 three-digit codes. It checks validation,
 * parsing to a number, the shared text table, digit sorting and deduplication, and the three
 * shapes that split codes by their count of distinct digits. It also checks the gap between two
 * digits and the digit classes. For the classes it tests that each class holds exactly its digits,
 * and that each pair or triple of classes splits 0..9 so that every digit is in exactly one class.
 * Where `Digits` and text overloads both exist, the tests require them to agree.
 */
#include "core/number/code.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>

#include "core/number/digit_class.h"

namespace cf::number {
namespace {

// Only ASCII digits count. The full-width digits in the last case are rejected, as are signs,
// spaces, letters and any length other than 3.
TEST(Code, ValidCodeIsExactlyThreeDigits) {
    for (const auto* text : {"000", "999", "407"}) EXPECT_TRUE(isValidCode(text)) << text;
    for (const auto* text : {"", "12", "1234", "12a", " 12", "1 2", "-12", "１２３"})
        EXPECT_FALSE(isValidCode(text)) << text;
}

// Unlike `isValidCode`, `codeNumber` accepts longer text and reads only its first three
// characters, so "1234" gives 123. Text shorter than 3 characters, or a non-digit among the first
// three, gives -1.
TEST(Code, NumberReadsTheFirstThreeCharacters) {
    const struct {
        const char* text;
        int number;
    } cases[] = {{"000", 0}, {"007", 7}, {"190", 190}, {"999", 999}, {"1234", 123}, {"12", -1}, {"", -1}, {"1a3", -1}};
    for (const auto& c : cases) EXPECT_EQ(codeNumber(c.text), c.number) << c.text;
}

// The codes are ordered so that the index equals the code's number.
TEST(Code, AllCodesAreTheThousandCodesAscending) {
    const auto& codes = allCodes();
    ASSERT_EQ(codes.size(), 1000u);
    for (int n = 0; n < 1000; ++n) {
        // Zero-pads to three places: n = 7 gives "00" + "7" = "007".
        EXPECT_EQ(codes[n], std::string(3 - std::to_string(n).size(), '0') + std::to_string(n));
        EXPECT_EQ(codeNumber(codes[n]), n);
        // `codeText` returns a reference into the same table as `allCodes`, not a copy, so the
        // addresses match.
        EXPECT_EQ(&codeText(n), &codes[n]);
        // `Digits::of` and `number` round-trip every value from 0 to 999.
        EXPECT_EQ(Digits::of(n).number(), n);
    }
}

TEST(Code, SortAndDistinctDigits) {
    EXPECT_EQ(SortDigits("310"), "013");
    // The result keeps duplicates and any length: "9901" sorts to "0199". `DistinctDigits` below
    // also sorts, so "90210" gives "0129".
    EXPECT_EQ(SortDigits("9901"), "0199");
    EXPECT_EQ(SortDigits(""), "");
    EXPECT_EQ(DistinctDigits("313"), "13");
    EXPECT_EQ(DistinctDigits("999"), "9");
    EXPECT_EQ(DistinctDigits("90210"), "0129");
}

// The shapes are leopard (one distinct digit), group 3 (two) and group 6 (three). The counts are
// 10, 10 × 9 × 3 = 270 and 10 × 9 × 8 = 720, which add up to 1000.
TEST(Code, EveryCodeHasExactlyOneShape) {
    int leopards = 0, group3 = 0, group6 = 0;
    for (const auto& code : allCodes()) {
        const std::set<char> distinct(code.begin(), code.end());
        EXPECT_EQ(IsLeopard(code), distinct.size() == 1) << code;
        EXPECT_EQ(IsGroup3(code), distinct.size() == 2) << code;
        EXPECT_EQ(IsGroup6(code), distinct.size() == 3) << code;
        // The `Digits` overloads must classify exactly as the text overloads do.
        const Digits d = Digits::of(codeNumber(code));
        EXPECT_EQ(IsLeopard(d), IsLeopard(code));
        EXPECT_EQ(IsGroup3(d), IsGroup3(code));
        EXPECT_EQ(IsGroup6(d), IsGroup6(code));
        leopards += IsLeopard(code);
        group3 += IsGroup3(code);
        group6 += IsGroup6(code);
    }
    EXPECT_EQ(leopards, 10);
    EXPECT_EQ(group3, 270);
    EXPECT_EQ(group6, 720);
}

// Text with fewer than three characters has no shape, so "11" is not a leopard.
TEST(Code, ShapesOfShortTextsAreFalse) {
    for (const auto* text : {"", "1", "11"}) {
        EXPECT_FALSE(IsLeopard(text)) << text;
        EXPECT_FALSE(IsGroup3(text)) << text;
        EXPECT_FALSE(IsGroup6(text)) << text;
    }
}

// The order of the two digits does not matter. Adjacent or equal digits give 0, and 0 and 9 give
// 8.
TEST(Code, DigitGapCountsTheDigitsStrictlyBetween) {
    for (int x = 0; x <= 9; ++x)
        for (int y = 0; y <= 9; ++y) {
            int between = 0;
            // Counts each k lying strictly between x and y, whichever of the two is larger.
            for (int k = 0; k <= 9; ++k) between += (k > x && k < y) || (k > y && k < x);
            EXPECT_EQ(DigitGap(x, y), between) << x << "," << y;
        }
    EXPECT_EQ(DigitGap(0, 9), 8);
    EXPECT_EQ(DigitGap(3, 4), 0);
}

// The table lists the digits of each class in ascending order, and `classDigits` must return
// exactly that string.
TEST(DigitClass, ClassesHoldTheirDigits) {
    const struct {
        DigitClass c;
        const char* digits;
    } cases[] = {{DigitClass::Odd, "13579"},   {DigitClass::Even, "02468"},  {DigitClass::Big, "56789"},
                 {DigitClass::Small, "01234"}, {DigitClass::Prime, "12357"}, {DigitClass::Composite, "04689"},
                 {DigitClass::Route0, "0369"}, {DigitClass::Route1, "147"},  {DigitClass::Route2, "258"},
                 {DigitClass::High, "789"},    {DigitClass::Middle, "3456"}, {DigitClass::Low, "012"}};
    for (const auto& c : cases) {
        EXPECT_EQ(classDigits(c.c), c.digits);
        for (int d = 0; d <= 9; ++d)
            EXPECT_EQ(inClass(c.c, d), std::string(c.digits).find(char('0' + d)) != std::string::npos) << c.digits << d;
        // Values outside 0..9 belong to no class.
        EXPECT_FALSE(inClass(c.c, -1));
        EXPECT_FALSE(inClass(c.c, 10));
    }
}

// 0 is not prime, 1 and 2 are, larger numbers have no divisor from 2 up to themselves minus 1.
bool primeByTrialDivision(int n) {
    // Zero is the only input for which the loop below would wrongly report true, so it is handled
    // first.
    if (n == 0) return false;
    for (int k = 2; k < n; ++k)
        if (n % k == 0) return false;
    return true;
}

// 1 counts as prime in this scheme, and the composite class is exactly the complement of the prime
// class.
TEST(DigitClass, PrimeClassFollowsTheTrialDivisionTest) {
    for (int d = 0; d <= 9; ++d) {
        EXPECT_EQ(inClass(DigitClass::Prime, d), primeByTrialDivision(d)) << d;
        EXPECT_NE(inClass(DigitClass::Prime, d), inClass(DigitClass::Composite, d)) << d;
    }
}

// Each group must partition 0..9, so exactly one class in the group holds each digit.
TEST(DigitClass, EachPairOrTripleSplitsTheDigits) {
    using C = DigitClass;
    const std::vector<std::vector<C>> partitions{{C::Odd, C::Even},
                                                 {C::Big, C::Small},
                                                 {C::Prime, C::Composite},
                                                 {C::Route0, C::Route1, C::Route2},
                                                 {C::High, C::Middle, C::Low}};
    for (const auto& classes : partitions)
        for (int d = 0; d <= 9; ++d) {
            const auto holding = std::count_if(classes.begin(), classes.end(), [&](C c) { return inClass(c, d); });
            EXPECT_EQ(holding, 1) << d;
            // `firstClassOf` returns the index of the holding class within the group, or -1 when
            // no class holds the value.
            EXPECT_GE(firstClassOf(classes, d), 0);
        }
    // 7 is in `Route1`, the second class of the route group, so the index is 1. 11 is a digit of
    // no class, so it gives -1.
    EXPECT_EQ(firstClassOf(partitions[3], 7), 1);
    EXPECT_EQ(firstClassOf(partitions[3], 11), -1);
}

}  // namespace
}  // namespace cf::number
