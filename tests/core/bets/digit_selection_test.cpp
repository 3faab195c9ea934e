/*
 * Tests the per-position digit selection helpers and typed-entry confirmation. These cover
 * toggling and normalizing a digit string, filtering keys, the seventeen quick selections, random
 * draws through an injected RandomInt, splitting one text into three positions, and handling Enter
 * while typing. Random choices go through the scripted generator, so every result is fixed.
 */
#include "core/bets/digit_selection.h"

#include <gtest/gtest.h>

#include "core/bets/typed_entry.h"

namespace cf::bets {
namespace {

// Returns the scripted numbers in turn.
RandomInt scripted(std::vector<int> numbers) {
    // The state lives behind a shared_ptr, so every copy of the returned function advances the
    // same cursor. The index wraps modulo the list size, so the script repeats. Each value is
    // checked against the [lo, hi] range the caller asked for.
    auto state = std::make_shared<std::pair<std::vector<int>, size_t>>(std::move(numbers), 0);
    return [state](int lo, int hi) {
        int v = state->first[state->second++ % state->first.size()];
        EXPECT_GE(v, lo);
        EXPECT_LE(v, hi);
        return v;
    };
}

TEST(DigitSelection, ClickingTogglesAndKeepsDigitsAscending) {
    // Toggling inserts an absent digit at its sorted place and removes a present one.
    EXPECT_EQ(toggleDigit("358", '0'), "0358");
    EXPECT_EQ(toggleDigit("0358", '3'), "058");
    EXPECT_EQ(toggleDigit("", '9'), "9");
    // Normalizing drops non-digits and repeats, then sorts: "9a3 93" becomes "39".
    EXPECT_EQ(normalizeSelection("9a3 93"), "39");
}

TEST(DigitSelection, KeyboardAcceptsNewDigitsAndBackspaceOnly) {
    // Only a digit not yet in the text, or backspace, is accepted.
    EXPECT_TRUE(acceptsKey("12", '3'));
    EXPECT_FALSE(acceptsKey("12", '2'));
    EXPECT_FALSE(acceptsKey("12", 'a'));
    EXPECT_TRUE(acceptsKey("12", '\b'));
}

TEST(DigitSelection, QuickSelectionsGiveTheirDigitSets) {
    auto never = scripted({0});
    struct Case {
        int index;
        const char* current;
        const char* expected;
    };
    // Index 2 inverts the current digits: "0358" becomes "124679". Most indexes give a fixed set
    // whatever the current text holds.
    const Case cases[] = {{0, "12", ""},        {1, "", "0123456789"}, {2, "0358", "124679"}, {3, "12", ""},
                          {5, "0", "13579"},    {6, "", "02468"},      {7, "", "12357"},     {8, "", "04689"},
                          {9, "", "56789"},     {10, "", "01234"},     {11, "", "0369"},     {12, "", "147"},
                          {13, "", "258"},      {14, "", "789"},       {15, "", "3456"},     {16, "", "012"}};
    for (const auto& c : cases) EXPECT_EQ(quickSelection(c.index, c.current, never), c.expected) << c.index;
    EXPECT_EQ(quickSelectionNames().size(), 17u);
    EXPECT_EQ(quickSelectionNames()[16], "小号");
}

TEST(DigitSelection, RandomDrawsDistinctDigitsAndNeverLeavesAPositionEmpty) {
    // n = 3 draws: 7, 2, 7.
    EXPECT_EQ(quickSelection(kQuickRandom, "", scripted({3, 7, 2, 7})), "27");
    // The smallest n still draws one digit, for each position separately.
    auto all = quickSelectionAll(kQuickRandom, {}, scripted({1, 5, 1, 0, 1, 9}));
    // Positions are drawn in order, hundreds first, from the same script, each taking a count and
    // then that many digits.
    EXPECT_EQ(all, (Selections{"5", "0", "9"}));
}

TEST(DigitSelection, SettingThreePositionsFromOneText) {
    struct Case {
        const char* text;
        std::optional<Selections> expected;
    };
    // Three digits without commas give one digit to each position, while any other text without
    // commas is copied to all three. With commas, the text splits at the first two, so "1,2,3,4"
    // leaves "3,4" in the last position and a missing third field is empty.
    const Case cases[] = {
        {"", std::nullopt},
        {"358", Selections{"3", "5", "8"}},
        {"0123", Selections{"0123", "0123", "0123"}},
        {"12,3,456", Selections{"12", "3", "456"}},
        {"12,3", Selections{"12", "3", ""}},
        {"1,2,3,4", Selections{"1", "2", "3,4"}},
    };
    for (const auto& c : cases) EXPECT_EQ(selectionsFromText(c.text), c.expected) << c.text;
    // The straight count is the product of the selection lengths, 2 × 1 × 3 = 6.
    EXPECT_EQ(straightCount({"12", "3", "456"}), 6);
}

TEST(TypedEntry, ConfirmsOrRefusesAsTheBoxRulesSay) {
    struct Case {
        const char* text;
        std::string accepted;  // empty: refused with `message`
        std::string_view message;
    };
    // Within a field, repeated digits are removed ("112,3,4" becomes "12,3,4"), while a digit
    // repeated across fields is kept. Text without commas is accepted as typed. Two or four fields
    // are malformed.
    const Case cases[] = {
        {"", "", kTypedEntryEmpty},
        {"1,1,2", "1,1,2", ""},
        {"112,3,4", "12,3,4", ""},
        {"12", "12", ""},
        {"112", "112", ""},
        {"1,2", "", kTypedEntryMalformed},
        {"1,2,3,4", "", kTypedEntryMalformed},
    };
    for (const auto& c : cases) {
        auto result = confirmTypedEntry(c.text);
        if (c.accepted.empty()) {
            ASSERT_TRUE(std::holds_alternative<TypedEntryRefusal>(result)) << c.text;
            EXPECT_EQ(std::get<TypedEntryRefusal>(result).message, c.message);
        } else {
            ASSERT_TRUE(std::holds_alternative<std::string>(result)) << c.text;
            EXPECT_EQ(std::get<std::string>(result), c.accepted);
        }
    }
    EXPECT_EQ(selectionsFromTypedEntry("12,3,4"), (Selections{"12", "3", "4"}));
    // Text without commas fills all three positions.
    EXPECT_EQ(selectionsFromTypedEntry("12"), (Selections{"12", "12", "12"}));
}

TEST(TypedEntry, EnterInsertsASeparatorUntilThereAreTwo) {
    // Enter inserts a comma at the cursor and moves the cursor past it.
    auto first = typedEntryEnter("12", 2);
    EXPECT_EQ(first.text, "12,");
    EXPECT_EQ(first.cursor, 3);
    EXPECT_FALSE(first.confirm);
    // "-", "|" and "_" become commas. Once two separators are present, Enter asks for
    // confirmation.
    auto done = typedEntryEnter("1-2|3_4,5,6", 0);
    EXPECT_EQ(done.text, "1,2,3,4,5,6");
    EXPECT_TRUE(done.confirm);
}

}  // namespace
}  // namespace cf::bets
