/*
 * Exercises TCheckFlt, a filter that holds reference codes, counts how many references agree with
 * a code in exactly k of its three positions, and judges those counts against "k:min-max" lines
 * with an optional "E|lo-hi" tolerance header. Each test sets Settings and calls Prepare before
 * asking for ExactAgreements, CountFailures or Check. Prepare also validates the lines. When the
 * filter is built from a file path, each Prepare rereads that file.
 */
#include "core/filters/kinds/check_flt.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "base/text_file.h"
#include "support/temp_dir.h"

namespace cf::filters {
namespace {

// Takes n from 1000 to 1999 and drops the leading "1", so the codes run "000" to "999" zero-padded
// and in order, all 1000 of them.
std::vector<std::string> allCodes() {
    std::vector<std::string> codes;
    for (int n = 1000; n < 2000; ++n) codes.push_back(std::to_string(n).substr(1));
    return codes;
}

// A '*' in the reference agrees with any digit. Positions past the reference's end never agree, so
// "" agrees nowhere and "12" at most twice. The code must have three characters.
int agreeing(const std::string& reference, std::string_view code) {
    int count = 0;
    for (size_t i = 0; i < 3; ++i) count += i < reference.size() && (reference[i] == '*' || reference[i] == code[i]);
    return count;
}

// A fixed mix of digits, '*', letters and short lines.
std::vector<std::string> mixedReferences() {
    // Digits and '*' appear twice each and 'a' once, so most references are digit-and-wildcard
    // mixes with an occasional unreadable character.
    const std::string alphabet = "0123456789*0123456789*a";
    // The fixed leading entries cover an empty line, a short line and an all-wildcard line.
    std::vector<std::string> refs{"", "12", "***"};
    // A linear congruential step with a fixed seed gives the same 400 references on every run; the
    // shift by 16 uses the higher, better-mixed bits.
    unsigned state = 12345;
    for (int n = 0; n < 400; ++n) {
        std::string ref;
        for (int i = 0; i < 3; ++i) {
            state = state * 1103515245u + 12345u;
            ref += alphabet[(state >> 16) % alphabet.size()];
        }
        refs.push_back(ref);
    }
    return refs;
}

std::unique_ptr<TCheckFlt> prepared(std::vector<std::string> refs, const std::string& settings) {
    auto filter = std::make_unique<TCheckFlt>(std::move(refs));
    filter->Settings = settings;
    // EXPECT rather than ASSERT, so the filter is still returned and a settings text that fails is
    // named in the report.
    EXPECT_TRUE(filter->Prepare(noFilterContext())) << settings;
    return filter;
}

// Brute force: for every code and every k from 1 to 3, the expected count comes from agreeing()
// over every reference. The settings only have to be readable.
TEST(CheckFltTest, CountsAgreeWithAPassOverEveryReference) {
    const auto refs = mixedReferences();
    const auto filter = prepared(refs, "2:0-0;1:0-0");
    for (const auto& code : allCodes()) {
        for (int k = 1; k <= 3; ++k) {
            int expected = 0;
            for (const auto& ref : refs) expected += agreeing(ref, code) == k;
            ASSERT_EQ(filter->ExactAgreements(code, k), expected) << code << " k=" << k;
        }
    }
}

// A code's other codes agree in exactly two positions when one position differs: 3 positions × 9
// digits = 27. Exactly one agrees when two differ: 3 × 9 × 9 = 243. The ranges are set to exactly
// these counts, so Check gives 0.
TEST(CheckFltTest, AmongAllCodes27AgreeInTwoPositionsAnd243InOne) {
    const auto filter = prepared(allCodes(), "2:27-27;1:243-243");
    for (std::string_view code : {"000", "123", "909", "999"}) {
        EXPECT_EQ(filter->ExactAgreements(code, 2), 27) << code;
        EXPECT_EQ(filter->ExactAgreements(code, 1), 243) << code;
        EXPECT_EQ(filter->Check(code), 0) << code;
    }
}

TEST(CheckFltTest, JudgesCodesByTheirConditions) {
    struct Case {
        std::vector<std::string> refs;
        std::string settings;
        std::string code;
        int failures;
        int check;
    };
    // failures is the CountFailures value and check the Check value. With an "E|lo-hi" header,
    // Check is 0 only when the failure count lies in lo..hi, so 2 failures pass "E|1-2" and 0
    // failures fail "E|1-1".
    const std::vector<Case> cases = {
        {{"123"}, "2:0-0", "123", 0, 0},                          // only itself: no two-position agreement
        {{"123", "124"}, "2:0-0", "123", 1, 1},                   // 124 agrees at two positions
        {{"1*3"}, "2:1-1", "193", 1, 1},                          // '*' agrees: three positions, not two
        {{"1*3"}, "2:1-1", "194", 0, 0},                          // hundreds and '*'
        {{"123", "456"}, "2:0-0;1:0-0", "153", 2, 1},             // 123 at two, 456 at one
        {{"123", "456"}, "E|1-1;2:0-0;1:0-0", "153", 2, 1},       // two failed, tolerance 1 only
        {{"123", "456"}, "E|1-2;2:0-0;1:0-0", "153", 2, 0},
        {{"123", "456"}, "E|1-1;2:0-0;1:0-0", "789", 0, 1},       // none failed: below the tolerance
    };
    for (const auto& c : cases) {
        const auto filter = prepared(c.refs, c.settings);
        EXPECT_EQ(filter->CountFailures(c.code), c.failures) << c.settings << " " << c.code;
        EXPECT_EQ(filter->Check(c.code), c.check) << c.settings << " " << c.code;
    }
}

// The "E|0-1" header is readable, so UnreadableLine names the bad line that follows it.
TEST(CheckFltTest, RefusesLinesOtherThanOneOrTwoPositions) {
    for (const std::string line : {"3:0-1", "0:0-1", "2:a-1", "2:0", "2-0-1"}) {
        TCheckFlt filter(std::vector<std::string>{"123"});
        filter.Settings = "E|0-1;" + line;
        EXPECT_FALSE(filter.Prepare(noFilterContext())) << line;
        EXPECT_EQ(filter.UnreadableLine, line);
    }
}

// A missing file still prepares: Notice becomes kNoBetResult, there are no references and nothing
// fails. Once the file exists, the next Prepare loads it and clears Notice. 124 then agrees with
// 123 in two positions, breaking "2:0-0".
TEST(CheckFltTest, ReadsTheReferenceFileAtEveryPreparation) {
    test::TempDir dir;
    const auto file = dir / "~CurTZ.3d";
    TCheckFlt filter(file);
    filter.Settings = "2:0-0";
    ASSERT_TRUE(filter.Prepare(noFilterContext()));
    EXPECT_EQ(filter.Notice, kNoBetResult);
    EXPECT_TRUE(filter.References().empty());
    EXPECT_EQ(filter.Check("123"), 0);

    ASSERT_TRUE(base::writeTextLines(file, {"123", "124"}).ok());
    ASSERT_TRUE(filter.Prepare(noFilterContext()));
    EXPECT_EQ(filter.Notice, "");
    EXPECT_EQ(filter.References(), (std::vector<std::string>{"123", "124"}));
    EXPECT_EQ(filter.Check("123"), 1);
}

}  // namespace
}  // namespace cf::filters
