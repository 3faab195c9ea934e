/*
 * Converts issue texts between the stored digits and the dashed display form.
 */
#include "data/lot_func.h"

#include <algorithm>

#include "base/digits.h"

namespace cf::data {

namespace {

std::string withoutDashes(std::string_view text) {
    std::string kept(text);
    kept.erase(std::remove(kept.begin(), kept.end(), '-'), kept.end());
    return kept;
}

using base::allDigits;

}  // namespace

std::string T3DLotFunc::ConvertIssue(std::string_view text) {
    if (text.find('-') != std::string_view::npos) return withoutDashes(text);
    // "70120012" gives day 5 and "70120-012"; "070120012" gives day 6 and "070120-012". The min
    // keeps substr(day, 3) in range for texts shorter than day.
    const std::size_t day = std::min<std::size_t>(text.size() == 8 ? 5 : 6, text.size());
    return std::string(text.substr(0, day)) + "-" + std::string(text.substr(day, 3));
}

std::string T3DLotFunc::StoredIssue(std::string_view displayed) {
    const std::string digits = withoutDashes(displayed);
    if (!allDigits(digits)) return digits;
    const auto first = digits.find_first_not_of('0');
    // An all-zero text gives "0"; "080120012" gives "80120012".
    return first == std::string::npos ? "0" : digits.substr(first);
}

}  // namespace cf::data
