#pragma once
// The three-digit code: hundreds, tens and ones, held as text ("000".."999").

#include <string>
#include <string_view>
#include <vector>

namespace cf::number {

inline constexpr int kCodeCount = 1000;

// The digit values of a code: h hundreds, t tens, u ones.
struct Digits {
    int h = 0;
    int t = 0;
    int u = 0;

    constexpr int number() const { return h * 100 + t * 10 + u; }
    constexpr int sum() const { return h + t + u; }
    constexpr int min() const { return h < t ? (h < u ? h : u) : (t < u ? t : u); }
    constexpr int max() const { return h > t ? (h > u ? h : u) : (t > u ? t : u); }
    constexpr int middle() const { return sum() - min() - max(); }
    constexpr Digits sorted() const { return {min(), middle(), max()}; }
    constexpr bool operator==(const Digits&) const = default;

    static constexpr Digits of(int number) { return {number / 100 % 10, number / 10 % 10, number % 10}; }
};

// Exactly three characters, each '0'..'9'.
bool isValidCode(std::string_view text);

// 号码值 of the first three characters; -1 when they are not three digits.
// Inline: every hot loop starts here.
inline int codeNumber(std::string_view code) {
    if (code.size() < 3) return -1;
    const unsigned h = static_cast<unsigned char>(code[0]) - unsigned{'0'};
    const unsigned t = static_cast<unsigned char>(code[1]) - unsigned{'0'};
    const unsigned u = static_cast<unsigned char>(code[2]) - unsigned{'0'};
    if (h > 9 || t > 9 || u > 9) return -1;
    return static_cast<int>(h * 100 + t * 10 + u);
}

// The code of a number 0..999 ("007"), from a table built once.
const std::string& codeText(int number);

// The 1000 codes "000".."999" ascending.
const std::vector<std::string>& allCodes();

// The characters of `text` sorted ascending ("310" gives "013").
std::string SortDigits(std::string_view text);
// The distinct characters of `text` ascending ("313" gives "13").
std::string DistinctDigits(std::string_view text);

// Shapes, read from the first three characters (false for a shorter text).
bool IsLeopard(std::string_view code);  // 豹子: h = t = u
bool IsGroup3(std::string_view code);   // 组三: exactly two equal
bool IsGroup6(std::string_view code);   // 组六: all three differ

constexpr bool IsLeopard(Digits d) { return d.h == d.t && d.t == d.u; }
constexpr bool IsGroup6(Digits d) { return d.h != d.t && d.t != d.u && d.h != d.u; }
constexpr bool IsGroup3(Digits d) { return !IsLeopard(d) && !IsGroup6(d); }

// The number of digits strictly between x and y.
constexpr int DigitGap(int x, int y) {
    const int d = x > y ? x - y : y - x;
    return d >= 2 && d <= 9 ? d - 1 : 0;
}

}  // namespace cf::number
