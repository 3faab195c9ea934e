#pragma once
// Lists of numbers as the dialogs offer them.

#include <string>
#include <vector>

namespace cf::app {

// The decimal texts from `from` to `to` in steps of `step` (a negative step
// counts down), zero-padded to `width` characters.
std::vector<std::string> numberTexts(int from, int to, int width = 1, int step = 1);

// "0" to "3": how many of a code's positions qualify.
inline std::vector<std::string> positionCounts() { return numberTexts(0, 3); }

}  // namespace cf::app
