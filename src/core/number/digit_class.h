#pragma once
// The digit classes: each pair or triple splits the ten digits.

#include <array>
#include <cstdint>
#include <span>
#include <string_view>

namespace cf::number {

enum class DigitClass {
    Odd,        // 奇
    Even,       // 偶
    Big,        // 大
    Small,      // 小
    Prime,      // 质 (1 counts as prime, 0 as composite)
    Composite,  // 合
    Route0,     // 0路
    Route1,     // 1路
    Route2,     // 2路
    High,       // 大号
    Middle,     // 中号
    Low,        // 小号
};

// The digits of a class as text, ascending ("13579" for Odd).
constexpr std::string_view classDigits(DigitClass c) {
    constexpr std::string_view digits[] = {"13579", "02468", "56789", "01234", "12357", "04689",
                                           "0369",  "147",   "258",   "789",   "3456",  "012"};
    return digits[static_cast<int>(c)];
}

// Bit d set for each digit d of each class.
inline constexpr auto kClassMasks = [] {
    std::array<std::uint16_t, 12> masks{};
    for (std::size_t c = 0; c < masks.size(); ++c)
        for (char digit : classDigits(static_cast<DigitClass>(c)))
            masks[c] = static_cast<std::uint16_t>(masks[c] | 1u << (digit - '0'));
    return masks;
}();

// Whether `digit` (0 to 9) is in the class; false for any other number.
constexpr bool inClass(DigitClass c, int digit) {
    return digit >= 0 && digit <= 9 && (kClassMasks[static_cast<std::size_t>(c)] >> digit & 1u) != 0;
}

// Index of the first class of `classes` holding `digit`; -1 when none does.
constexpr int firstClassOf(std::span<const DigitClass> classes, int digit) {
    for (std::size_t i = 0; i < classes.size(); ++i)
        if (inClass(classes[i], digit)) return static_cast<int>(i);
    return -1;
}

}  // namespace cf::number
