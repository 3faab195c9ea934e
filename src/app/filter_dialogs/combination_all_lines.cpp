/*
 * Builds the 全部=>> remove lines for 差值组合 and 合值组合: for each position mask it computes the
 * reference result's difference or sum under that mask and formats it with removeLine.
 */
#include "app/filter_dialogs/combination_all_lines.h"

#include <array>

#include "app/filter_dialogs/remove_line.h"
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
        // Gives eight lines in all: four masks times two directions, for example the key "LR/YYn".
        for (std::string_view direction : {"LR/", "RL/"}) {
            const std::string key = std::string(direction) + std::string(mask);
            lines.push_back(removeLine("差值组合", {key, "Sub", std::to_string(number::maskDifference(referenceResult, key))}));
        }
    }
    return lines;
}

std::vector<std::string> sumEndAllLines(std::string_view referenceResult) {
    std::vector<std::string> lines;
    // An invalid reference result gives no lines.
    if (!number::isValidCode(referenceResult)) return lines;
    for (std::string_view mask : kMasks)
        lines.push_back(
            removeLine("合值组合", {std::string(mask), "Sum", std::to_string(number::maskSum(referenceResult, mask))}));
    return lines;
}

}  // namespace cf::app
