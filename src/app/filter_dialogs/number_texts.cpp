/*
 * Produces the zero-padded number lists that the dialogs fill their boxes with.
 */
#include "app/filter_dialogs/number_texts.h"

#include <algorithm>

namespace cf::app {

std::vector<std::string> numberTexts(int from, int to, int width, int step) {
    std::vector<std::string> texts;
    // The sign of `step` picks the loop test, so numberTexts(5, 1, 2, -2) gives "05", "03", "01".
    for (int n = from; step > 0 ? n <= to : n >= to; n += step) {
        const std::string digits = std::to_string(std::abs(n));
        // The minus sign counts toward the width, so -5 with width 3 gives "-05".
        const size_t pad = static_cast<size_t>(std::max(0, width - static_cast<int>(digits.size()) - (n < 0)));
        texts.push_back((n < 0 ? "-" : "") + std::string(pad, '0') + digits);
    }
    return texts;
}

}  // namespace cf::app
