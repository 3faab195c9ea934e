#include "app/filter_dialogs/combination_all_lines.h"

#include <array>

#include "core/number/code.h"
#include "core/number/matching.h"

namespace cf::app {

namespace {

constexpr std::array<std::string_view, 4> kMasks = {"YYY", "YYn", "YnY", "nYY"};

}  // namespace

// A missing reference would give lines judging against a draw that is not there.
std::vector<std::string> subAllLines(std::string_view referenceResult) {
    std::vector<std::string> lines;
    if (!number::isValidCode(referenceResult)) return lines;
    for (std::string_view mask : kMasks) {
        for (std::string_view direction : {"LR/", "RL/"}) {
            const std::string key = std::string(direction) + std::string(mask);
            lines.push_back("D|" + key + ":Sub=" + std::to_string(number::maskDifference(referenceResult, key)));
        }
    }
    return lines;
}

std::vector<std::string> sumEndAllLines(std::string_view referenceResult) {
    std::vector<std::string> lines;
    if (!number::isValidCode(referenceResult)) return lines;
    for (std::string_view mask : kMasks)
        lines.push_back("D|" + std::string(mask) + ":Sum=" + std::to_string(number::maskSum(referenceResult, mask)));
    return lines;
}

}  // namespace cf::app
