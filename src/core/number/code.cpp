/*
 * Converts between code numbers and their three-digit texts, and sorts a code into one of three
 * shapes. allCodes builds the 1000 texts once, on its first call, and codeText indexes into that
 * table. The shape tests count equal pairs among the first three characters, so they answer any
 * text of length three or more without parsing it.
 */
#include "core/number/code.h"

#include <algorithm>

#include "base/digits.h"

namespace cf::number {

namespace {

using base::isDigit;

// Shapes by characters, so that any text is answered without parsing.
int equalPairs(std::string_view code) { return (code[0] == code[1]) + (code[1] == code[2]) + (code[0] == code[2]); }

}  // namespace

bool isValidCode(std::string_view text) { return text.size() == 3 && std::all_of(text.begin(), text.end(), isDigit); }

const std::vector<std::string>& allCodes() {
    // Built on the first call; for n = 7 the characters are 7/100 = 0, 7/10%10 = 0 and 7%10 = 7,
    // giving "007".
    static const std::vector<std::string> codes = [] {
        std::vector<std::string> all;
        all.reserve(kCodeCount);
        for (int n = 0; n < kCodeCount; ++n)
            all.push_back({static_cast<char>('0' + n / 100), static_cast<char>('0' + n / 10 % 10),
                           static_cast<char>('0' + n % 10)});
        return all;
    }();
    return codes;
}

// at throws std::out_of_range for a number outside 0..999.
const std::string& codeText(int number) { return allCodes().at(static_cast<std::size_t>(number)); }

std::string SortDigits(std::string_view text) {
    std::string sorted(text);
    std::sort(sorted.begin(), sorted.end());
    return sorted;
}

std::string DistinctDigits(std::string_view text) {
    std::string distinct = SortDigits(text);
    distinct.erase(std::unique(distinct.begin(), distinct.end()), distinct.end());
    return distinct;
}

// equalPairs is 3 when all three agree, 1 when exactly two do and 0 when all differ; it is never
// 2, since two equal pairs force the third.
bool IsLeopard(std::string_view code) { return code.size() >= 3 && equalPairs(code) == 3; }
bool IsGroup3(std::string_view code) { return code.size() >= 3 && equalPairs(code) == 1; }
bool IsGroup6(std::string_view code) { return code.size() >= 3 && equalPairs(code) == 0; }

}  // namespace cf::number
