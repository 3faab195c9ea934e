/*
 * Checks MediaHits, which scores a code against a media text, against the pattern counts from
 * matching. Media containing a comma are scored as grouped patterns. Other media are compared
 * place by place, where '*' is a literal character unless the object is built with
 * Plain::Wildcard. The first test runs many media shapes over every code and over texts that are
 * not codes; the others pin how longer codes are cut and a few hand-worked cases.
 */
#include "core/number/media_hits.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "core/number/code.h"
#include "core/number/matching.h"

namespace cf::number {
namespace {

// Positions over the shorter text with the same character, no wildcard.
int samePositions(std::string_view code, std::string_view media) {
    int count = 0;
    // Only compares up to the shorter length, and '*' matches nothing but itself.
    for (std::size_t i = 0; i < std::min(code.size(), media.size()); ++i) count += code[i] == media[i] ? 1 : 0;
    return count;
}

// Media texts of every shape: grouped with repeats, "*", missing and extra
// groups, empty groups; straight codes, short and long texts, "*" in them.
const char* const kMedia[] = {
    "0123,456,789", "147,258,369", "11,0,9",   "*,*,*",  "1*,2,3", "0123456789,0123456789,0123456789",
    "1,2",          "1,2,3,4",     ",,",       ",5,",    "a,b*,7", "123",
    "1*3",          "***",         "12",       "1234",   "",       "9",
    "*",            "x2y",
};

// Texts that are not codes go the character-by-character way.
const char* const kOtherTexts[] = {"", "1", "12", "1a3", "*23", "12 ", "abc"};

TEST(MediaHits, AgreesWithThePatternCountsForEveryCode) {
    for (const char* media : kMedia) {
        const MediaHits exact(media);
        const MediaHits wildcard(media, MediaHits::Plain::Wildcard);
        const bool grouped = std::string_view(media).find(',') != std::string_view::npos;
        for (const auto& code : allCodes()) {
            // Grouped media score the same in both modes; only plain media differ, by how '*' is
            // read.
            const int plain = grouped ? groupedPatternCount(code, media) : samePositions(code, media);
            const int pattern = grouped ? groupedPatternCount(code, media) : positionalPatternCount(code, media);
            ASSERT_EQ(exact.of(code), plain) << media << " " << code;
            ASSERT_EQ(wildcard.of(code), pattern) << media << " " << code;
        }
        // Texts that are not codes are checked only in wildcard mode.
        for (const char* text : kOtherTexts) {
            const int pattern = grouped ? groupedPatternCount(text, media) : positionalPatternCount(text, media);
            EXPECT_EQ(wildcard.of(text), pattern) << media << " on the text \"" << text << "\"";
        }
    }
}

TEST(MediaHits, ReadsTheFirstThreeCharactersOfALongerCode) {
    // Only the first three characters count, so the fourth character of "1239" and the fourth
    // group of "1,2,3,4" play no part.
    EXPECT_EQ(MediaHits("1234").of("1239"), 3);
    EXPECT_EQ(MediaHits("1,2,3,4").of("1234"), 3);
    EXPECT_EQ(MediaHits("1,2,3").of(MediaCode("123 note")), 3);
}

TEST(MediaHits, CountsTheCasesOfTheMediaFilters) {
    const struct {
        const char* media;
        const char* code;
        int hits;
    } cases[] = {
        {"0123,456,789", "147", 3}, {"147,258,369", "147", 1}, {"0123,456,789", "100", 1}, {"0123,456,789", "000", 1},
        {"147,258,369", "159", 3},  {"11,2,3", "123", 4},      {"1*3", "153", 2},          {"123", "123", 3},
    };
    // "0123,456,789" on "147" gives 1 from each group, while "147,258,369" finds only the 1. "1*3"
    // on "153" scores 2 in exact mode, because its '*' does not match the 5.
    for (const auto& c : cases) EXPECT_EQ(MediaHits(c.media).of(c.code), c.hits) << c.media << " " << c.code;
    EXPECT_EQ(MediaHits("1*3", MediaHits::Plain::Wildcard).of("153"), 3);
}

}  // namespace
}  // namespace cf::number
