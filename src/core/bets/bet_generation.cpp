/*
 * Expands the three positions' digit selections into bet codes, refusing with a message when a
 * selection is empty. Straight play returns every combination that Expand gives. Box play passes
 * those combinations through the 组三 and/or 组六 shape tests and keeps each SortDigits form once.
 */
#include "core/bets/bet_generation.h"

#include <array>
#include <unordered_set>

#include "core/number/code.h"

namespace cf::bets {

namespace {

constexpr std::array<std::string_view, 3> kEmptyPositionMessages = {
    "请选择投第一位投注号码。", "请选择投第二位投注号码。", "请选择投第三位投注号码。"};

using ShapeTest = bool (*)(std::string_view);

// One box pass: the combinations of one shape, each box form once.
void appendBoxPass(const CodeList& combinations, ShapeTest shape, std::unordered_set<std::string>& seen,
                   CodeList& out) {
    for (const auto& code : combinations) {
        if (!shape(code)) continue;
        std::string box = number::SortDigits(code);
        if (seen.insert(box).second) out.push_back(std::move(box));
    }
}

}  // namespace

std::variant<CodeList, EmptyPosition> generateCodes(const Selections& selections, PlayType type, int boxSubtype) {
    for (size_t i = 0; i < selections.size(); ++i) {
        // Positions are checked in order, so the message names the first empty one.
        if (selections[i].empty()) return EmptyPosition{std::string(kEmptyPositionMessages[i])};
    }
    CodeList combinations = Expand(joinSelections(selections));
    if (type == PlayType::Straight) return combinations;
    CodeList box;
    std::unordered_set<std::string> seen;
    // `seen` is shared by both passes; kBoxBoth runs both with 组三 forms first, and a code that
    // passes neither test is dropped.
    if (boxSubtype != kBoxGroup6) appendBoxPass(combinations, static_cast<ShapeTest>(number::IsGroup3), seen, box);
    if (boxSubtype != kBoxGroup3) appendBoxPass(combinations, static_cast<ShapeTest>(number::IsGroup6), seen, box);
    return box;
}

}  // namespace cf::bets
