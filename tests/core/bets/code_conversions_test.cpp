/*
 * Tests the pure list transforms on three-digit codes: conversion between straight and box forms,
 * complement and shift over the range 000–999, removal by shape or by value, duplicate removal and
 * expansion of a compound. Transforms that return a split put the surviving codes in kept and the
 * dropped ones in removed.
 */
#include "core/bets/code_conversions.h"

#include <gtest/gtest.h>

namespace cf::bets {
namespace {

TEST(CodeConversions, StraightAndBoxForms) {
    struct Case {
        const char* name;
        CodeList (*convert)(const CodeList&, bool);
        CodeList input;
        CodeList expected;
    };
    // toGroup3Box collapses every arrangement of a group3 code into its sorted form. With true,
    // the result is sorted and codes of other shapes keep their duplicates. group3ToStraight and
    // group6ToStraight expand only codes of their own shape and list each arrangement once.
    const Case cases[] = {
        {"group3 to box collapses arrangements", toGroup3Box, {"121", "211", "112", "345"}, {"112", "345"}},
        {"group3 to box keeps others and their duplicates", toGroup3Box, {"345", "345", "111", "221"},
         {"111", "122", "345", "345"}},
        {"group6 to box", toGroup6Box, {"321", "213", "112"}, {"112", "123"}},
        {"group3 to straight", group3ToStraight, {"112"}, {"112", "121", "211"}},
        {"group3 to straight leaves a leopard", group3ToStraight, {"111"}, {"111"}},
        {"group3 to straight keeps each arrangement once", group3ToStraight, {"121", "112"}, {"112", "121", "211"}},
        {"group6 to straight", group6ToStraight, {"123"}, {"123", "132", "213", "231", "312", "321"}},
        {"group6 to straight leaves group3", group6ToStraight, {"112"}, {"112"}},
    };
    for (const auto& c : cases) EXPECT_EQ(c.convert(c.input, true), c.expected) << c.name;
    // With false, the result is not sorted: the untouched "345" stays ahead of the converted
    // "112".
    EXPECT_EQ(toGroup3Box({"121", "345"}, false), (CodeList{"345", "112"}));
}

TEST(CodeConversions, ComplementCoversEveryCodeOnce) {
    // kept holds every code from 000 to 999 that is absent from the input, in ascending order, and
    // removed holds the input. Here that is 1000 − 3 = 997 codes.
    auto split = complement({"000", "500", "999"});
    EXPECT_EQ(split.kept.size(), 997u);
    EXPECT_EQ(split.kept.front(), "001");
    EXPECT_EQ(split.kept.back(), "998");
    EXPECT_EQ(split.removed, (CodeList{"000", "500", "999"}));
    EXPECT_TRUE(complement(Expand("0123456789,0123456789,0123456789")).kept.empty());
}

TEST(CodeConversions, ShiftsStopAtTheEnds) {
    // Each code moves by the step and is clamped at the ends: 998 → 999, 999 stays 999 and 009 →
    // 010. removed then holds every code that does not appear in kept, 1000 − 2 = 998 of them.
    auto up = shift({"998", "999", "009"}, +1);
    EXPECT_EQ(up.kept, (CodeList{"999", "999", "010"}));
    EXPECT_EQ(up.removed.size(), 998u);
    auto down = shift({"000", "010"}, -1);
    EXPECT_EQ(down.kept, (CodeList{"000", "009"}));
}

TEST(CodeConversions, RemovalsAndDuplicates) {
    CodeList codes{"111", "112", "123", "123"};
    // A leopard has three equal digits, group3 exactly two equal and group6 all three distinct.
    // removeEqualTo drops every copy of a listed value, and values that are never present do
    // nothing.
    EXPECT_EQ(removeShape(codes, Shape::Leopard).kept, (CodeList{"112", "123", "123"}));
    EXPECT_EQ(removeShape(codes, Shape::Group3).removed, (CodeList{"112"}));
    EXPECT_EQ(removeShape(codes, Shape::Group6).kept, (CodeList{"111", "112"}));
    EXPECT_EQ(removeEqualTo(codes, {"123", "999"}).kept, (CodeList{"111", "112"}));
    // withoutDuplicates keeps the first occurrence of each value in its original order.
    EXPECT_EQ(withoutDuplicates({"1", "2", "1", "3", "2"}), (CodeList{"1", "2", "3"}));
}

TEST(CodeConversions, ExpandsACompoundInOrder) {
    EXPECT_EQ(Expand("12,3,456"), (CodeList{"134", "135", "136", "234", "235", "236"}));
    EXPECT_EQ(Expand("0123456789,0123456789,0123456789").size(), 1000u);
    // A compound needs exactly three fields; two fields give an empty list.
    EXPECT_TRUE(Expand("12,3").empty());
}

}  // namespace
}  // namespace cf::bets
