#pragma once
// A code against the reference result (the previous draw): how much of it the
// code inherits (Inheritance, for "号码遗传"), and the per-position sums and
// differences of the two (AdjacentIssueValue, for "邻期组合"). Names resolve
// once to the enums; the text forms look them up per call.

#include <optional>
#include <string_view>

namespace cf::number {

enum class InheritanceKind {
    AnyPosition,    // 数字遗传号码: positions whose digit occurs anywhere in the reference
    SamePosition,   // 同位遗传号码: positions holding the reference's digit
    SameOddEven,    // 同位奇偶遗传
    SameBigSmall,   // 同位大小遗传
    SamePrimeness,  // 同位质合遗传
};

std::optional<InheritanceKind> findInheritanceKind(std::string_view name);
// 0 to 3; 0 when either text is not a code (first three characters).
int inheritance(InheritanceKind kind, std::string_view reference, std::string_view code);
// 0 for an unknown kind.
int Inheritance(std::string_view reference, std::string_view code, std::string_view kind);

// "邻期位和|百位": the code's digit plus the reference's at that position;
// "邻期位差|..." minus it. Position 0 to 2.
struct AdjacentItem {
    bool sum = true;
    int position = 0;
};

std::optional<AdjacentItem> parseAdjacentItem(std::string_view item);
// No modulus; 0 when either text is not a code.
int adjacentIssueValue(const AdjacentItem& item, std::string_view code, std::string_view reference);
// 0 for an unknown name or position.
int AdjacentIssueValue(std::string_view code, std::string_view reference, std::string_view item);

}  // namespace cf::number
