#pragma once
// The digit selection of one position (百位, 十位, 个位): the digits allowed
// there, normally distinct and ascending ("0358"); empty means none.

#include <array>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace cf::bets {

using Selections = std::array<std::string, 3>;  // hundreds, tens, ones

// A uniform random integer from lo to hi inclusive; injected so that "机选"
// can be tested.
using RandomInt = std::function<int(int lo, int hi)>;

// The distinct digits of `text` ascending; other characters dropped.
std::string normalizeSelection(std::string_view text);

// The digits of `text` once each, in order of first appearance.
std::string distinctInOrder(std::string_view text);

// Clicking digit button `digit`: adds it when absent, removes it when present;
// the result is normalized.
std::string toggleDigit(std::string_view selection, char digit);

// Keyboard entry into a selection box: digits not yet in the box and
// backspace ('\b') are accepted.
bool acceptsKey(std::string_view boxText, char key);

// The quick-selection list of a position, index 0 "选号" to 16 "小号".
const std::vector<std::string>& quickSelectionNames();
inline constexpr int kQuickNone = 0;
inline constexpr int kQuickAll = 1;
inline constexpr int kQuickInvert = 2;
inline constexpr int kQuickClear = 3;
inline constexpr int kQuickRandom = 4;

// The selection after applying quick entry `index` to `current`.
std::string quickSelection(int index, std::string_view current, const RandomInt& random);

// The same entry applied to each position independently.
Selections quickSelectionAll(int index, const Selections& current, const RandomInt& random);

// Setting all three positions from one text: nothing for an empty text;
// three characters without "," give one digit per position; other text
// without "," is every position's selection; otherwise the text is split at
// its first and second ",".
std::optional<Selections> selectionsFromText(std::string_view text);

// The three selections joined with ",".
std::string joinSelections(const Selections& s);

// The number of straight codes of the selection (product of the lengths).
long long straightCount(const Selections& s);

}  // namespace cf::bets
