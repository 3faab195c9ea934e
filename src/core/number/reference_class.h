#pragma once
// How a digit relates to earlier results: 邻孤传 against the previous result,
// 复隔中 against the previous result and the one before it, 冷温热 by how many
// recent results hold it. The enumerators are in the symbol order of the
// matching feature strings (邻孤传特征, 复隔中特征, 冷温热特征).

#include <array>
#include <cstdint>
#include <string_view>

namespace cf::number {

enum class NeighbourClass : std::uint8_t { Neighbour, Isolated, Repeat };  // 邻 孤 传
enum class RepeatClass : std::uint8_t { Repeat, Skip, Middle };            // 复 隔 中
enum class HeatClass : std::uint8_t { Cold, Warm, Hot };                   // 冷 温 热

// Bit d set for each digit character d of `text`.
std::uint16_t digitMask(std::string_view text);

// 传 in `previous`, else 邻 when one more or one less than a digit of it (no
// ring: 0 and 9 are not neighbours), else 孤.
NeighbourClass neighbourClass(std::uint16_t previous, int digit);
// 复 in `previous`, else 隔 in `earlier`, else 中.
RepeatClass repeatClass(std::uint16_t previous, std::uint16_t earlier, int digit);
// How many recent results the 冷温热 classes count over.
inline constexpr int kHeatWindow = 7;
// 热 from 3 results holding the digit, 温 for 2, 冷 below.
HeatClass heatClass(int resultsHolding);

// Adds one to the count of every distinct digit of `result`.
void countHolding(std::array<int, 10>& counts, std::string_view result);

// The same as texts ("传", "邻", "孤" / "复", "隔", "中") for a digit 0 to 9.
std::string_view DigitNeighbourClass(std::string_view previous, int digit);
std::string_view DigitRepeatClass(std::string_view previous, std::string_view earlier, int digit);

// Positions of a code (first three characters) by class: 邻 against `previous`;
// 传 against `previous`, which is also the 复 count; 隔 against both. The 孤 and
// 中 counts are 3 minus the other two.
int neighbourCount(std::string_view code, std::string_view previous);
int repeatCount(std::string_view code, std::string_view previous);
int skipCount(std::string_view code, std::string_view previous, std::string_view earlier);

}  // namespace cf::number
