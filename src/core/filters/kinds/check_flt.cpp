/*
 * Runs the 27-bet check. It parses "k:min-max" conditions, loads the reference bets, and counts
 * references per position, per pair of positions and per whole code, so exact agreements for a
 * digit code take a few lookups. ParseSettings first reads the condition lines and then, for a
 * file-backed filter, rereads the file. setReferences rebuilds all three count tables each time
 * the references change. CountFailures counts the conditions whose exact-agreement count falls
 * outside their range.
 */
#include "core/filters/kinds/check_flt.h"

#include "base/text_file.h"
#include "core/filters/settings_text.h"

namespace cf::filters {

namespace {

// The order of these pairs fixes which two_ table holds which pair; setReferences and
// ExactAgreements both index two_ by this order.
constexpr std::array<std::array<int, 2>, 3> kPairs{{{0, 1}, {0, 2}, {1, 2}}};

// The digits a reference character agrees with: all for '*', one for a digit,
// none for anything else (or a missing position).
std::vector<int> agreeingDigits(std::string_view reference, size_t position) {
    if (position >= reference.size()) return {};
    const char c = reference[position];
    if (c == '*') return {0, 1, 2, 3, 4, 5, 6, 7, 8, 9};
    if (c >= '0' && c <= '9') return {c - '0'};
    return {};
}

bool agrees(std::string_view reference, std::string_view code, size_t position) {
    if (position >= reference.size() || position >= code.size()) return false;
    return reference[position] == '*' || reference[position] == code[position];
}

bool isDigitCode(std::string_view code) {
    if (code.size() < 3) return false;
    for (size_t i = 0; i < 3; ++i) {
        if (code[i] < '0' || code[i] > '9') return false;
    }
    return true;
}

}  // namespace

TCheckFlt::TCheckFlt(std::filesystem::path referenceFile)
    : TSupFilter("27注校验选注"), referenceFile_(std::move(referenceFile)) {}

// The path stays empty, so ParseSettings keeps these references and never reloads them.
TCheckFlt::TCheckFlt(std::vector<std::string> references) : TSupFilter("27注校验选注") {
    setReferences(std::move(references));
}

std::optional<CheckCondition> parseCheckCondition(std::string_view line) {
    const size_t colon = line.find(':');
    if (colon == std::string_view::npos) return std::nullopt;
    const std::string_view range = line.substr(colon + 1);
    const size_t dash = range.find('-');
    if (dash == std::string_view::npos) return std::nullopt;
    // For example, "2:0-3" gives {2, 0, 3}, while "3:1-2" is rejected because k is not 1 or 2.
    const auto k = parseInteger(line.substr(0, colon));
    const auto min = parseInteger(range.substr(0, dash));
    const auto max = parseInteger(range.substr(dash + 1));
    if (!k || !min || !max || (*k != 1 && *k != 2)) return std::nullopt;
    return CheckCondition{*k, *min, *max};
}

std::string checkConditionLine(const CheckCondition& condition) {
    return std::to_string(condition.positions) + ":" + std::to_string(condition.min) + "-" +
           std::to_string(condition.max);
}

bool TCheckFlt::addCondition(std::string_view line) {
    const auto condition = parseCheckCondition(line);
    // A line that cannot be read is not stored; the return value reports this.
    if (condition) Conditions.push_back(*condition);
    return condition.has_value();
}

bool TCheckFlt::ParseSettings(const FilterContext&) {
    Notice.clear();
    if (!parseConditionLines()) return false;
    if (!referenceFile_) return true;
    // A missing or unreadable file sets Notice and leaves no references, yet preparation still
    // succeeds; every m is then 0, so a condition fails only when its min is above 0.
    auto lines = std::filesystem::exists(*referenceFile_) ? base::readTextLines(*referenceFile_) : std::nullopt;
    if (!lines) Notice = kNoBetResult;
    setReferences(lines.value_or(std::vector<std::string>{}));
    return true;
}

// Counts per position, pair and triple, so that a code is judged by a few
// lookups instead of a pass over every reference.
void TCheckFlt::setReferences(std::vector<std::string> references) {
    references_ = std::move(references);
    // The tables are zeroed first because setReferences can run again at every Prepare.
    one_ = {};
    two_ = {};
    three_ = {};
    for (const auto& reference : references_) {
        const std::array<std::vector<int>, 3> digits{agreeingDigits(reference, 0), agreeingDigits(reference, 1),
                                                     agreeingDigits(reference, 2)};
        for (size_t i = 0; i < 3; ++i) {
            for (int d : digits[i]) ++one_[i][d];
        }
        for (size_t p = 0; p < kPairs.size(); ++p) {
            for (int a : digits[kPairs[p][0]]) {
                // For example, reference "1*3" adds one at 13 in the (0,2) table and at 10 through
                // 19 in the (0,1) table.
                for (int b : digits[kPairs[p][1]]) ++two_[p][a * 10 + b];
            }
        }
        for (int a : digits[0]) {
            for (int b : digits[1]) {
                for (int c : digits[2]) ++three_[a * 100 + b * 10 + c];
            }
        }
    }
}

int TCheckFlt::countDirectly(std::string_view code, int k) const {
    int count = 0;
    for (const auto& reference : references_) {
        // Each bool counts as 0 or 1, so agreeing ranges from 0 to 3.
        const int agreeing = agrees(reference, code, 0) + agrees(reference, code, 1) + agrees(reference, code, 2);
        if (agreeing == k) ++count;
    }
    return count;
}

// A reference agreeing in j positions adds j to s1, j(j-1)/2 to s2 and one to
// s3 when j = 3; solving for the exact counts gives the formulas below.
int TCheckFlt::ExactAgreements(std::string_view code, int k) const {
    // A code with a non-digit among its first three characters cannot index the tables, so it is
    // counted reference by reference.
    if (!isDigitCode(code)) return countDirectly(code, k);
    const std::array<int, 3> d{code[0] - '0', code[1] - '0', code[2] - '0'};
    const int s1 = one_[0][d[0]] + one_[1][d[1]] + one_[2][d[2]];
    int s2 = 0;
    for (size_t p = 0; p < kPairs.size(); ++p) s2 += two_[p][d[kPairs[p][0]] * 10 + d[kPairs[p][1]]];
    const int s3 = three_[d[0] * 100 + d[1] * 10 + d[2]];
    switch (k) {
        // With c1, c2 and c3 the references agreeing in exactly 1, 2 and 3 positions, s1 =
        // c1+2c2+3c3, s2 = c2+3c3 and s3 = c3. For example, one reference "123" and code "123"
        // give s1 = 3, s2 = 3, s3 = 1, so k = 1 gives 0, k = 2 gives 0 and k = 3 gives 1.
        case 1: return s1 - 2 * s2 + 3 * s3;
        case 2: return s2 - 3 * s3;
        case 3: return s3;
        // Any other k, such as 0 (references agreeing nowhere), falls back to the direct count.
        default: return countDirectly(code, k);
    }
}

int TCheckFlt::CountFailures(std::string_view code) const {
    int failed = 0;
    for (const auto& condition : Conditions) {
        // Each condition adds at most one failure, so the result lies between 0 and the number of
        // conditions.
        const int m = ExactAgreements(code, condition.positions);
        if (m < condition.min || m > condition.max) ++failed;
    }
    return failed;
}

}  // namespace cf::filters
