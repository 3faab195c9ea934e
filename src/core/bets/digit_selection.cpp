/*
 * Edits and parses the digit selection of one position. Most edits end in normalizeSelection,
 * which gives distinct digits in ascending order and is built on distinctInOrder. The
 * quick-selection index maps to a fixed or computed set, with kClassSets lined up with
 * quickSelectionNames from entry 5, and "机选" draws through the injected RandomInt. The remaining
 * functions convert between three selections and one text or one count.
 */
#include "core/bets/digit_selection.h"

#include <algorithm>

#include "base/digits.h"

namespace cf::bets {

namespace {

using base::isDigit;

// The fixed digit sets of entries 5 to 16.
constexpr std::array<std::string_view, 12> kClassSets = {"13579", "02468", "12357", "04689", "56789", "01234",
                                                         "0369",  "147",   "258",   "789",   "3456",  "012"};

std::string randomSelection(const RandomInt& random) {
    std::string drawn;
    // One to ten draws with repeats allowed, so after normalizing the result has between one and
    // that many distinct digits, and is never empty.
    int n = random(1, 10);
    for (int i = 0; i < n; ++i) drawn += static_cast<char>('0' + random(0, 9));
    return normalizeSelection(drawn);
}

std::string inverted(std::string_view current) {
    std::string out;
    // Looping from '0' to '9' gives ascending output and ignores non-digits: "0358" inverts to
    // "124679".
    for (char d = '0'; d <= '9'; ++d) {
        if (current.find(d) == std::string_view::npos) out += d;
    }
    return out;
}

}  // namespace

std::string normalizeSelection(std::string_view text) {
    // For example, "8a30 3" becomes "830" and then "038".
    std::string out = distinctInOrder(text);
    std::sort(out.begin(), out.end());
    return out;
}

std::string distinctInOrder(std::string_view text) {
    std::string out;
    for (char c : text) {
        if (isDigit(c) && out.find(c) == std::string::npos) out += c;
    }
    return out;
}

std::string toggleDigit(std::string_view selection, char digit) {
    std::string out(selection);
    auto at = out.find(digit);
    // A non-digit `digit` is appended here and then dropped by normalizeSelection.
    if (at == std::string::npos) {
        out += digit;
    } else {
        out.erase(at, 1);
    }
    return normalizeSelection(out);
}

bool acceptsKey(std::string_view boxText, char key) {
    if (key == '\b') return true;
    return isDigit(key) && boxText.find(key) == std::string_view::npos;
}

const std::vector<std::string>& quickSelectionNames() {
    static const std::vector<std::string> names = {"选号", "全选", "反选", "全清", "机选", "奇数",
                                                   "偶数", "质数", "合数", "大数", "小数", "0路",
                                                   "1路",  "2路",  "大号", "中号", "小号"};
    return names;
}

std::string quickSelection(int index, std::string_view current, const RandomInt& random) {
    switch (index) {
        case kQuickAll: return "0123456789";
        case kQuickInvert: return inverted(current);
        case kQuickRandom: return randomSelection(random);
        default: break;
    }
    // Entries 0 "选号" and kQuickClear, and any index outside 0 to 16, give an empty selection.
    if (index >= 5 && index < 5 + static_cast<int>(kClassSets.size())) return std::string(kClassSets[index - 5]);
    return "";
}

Selections quickSelectionAll(int index, const Selections& current, const RandomInt& random) {
    Selections out;
    for (size_t i = 0; i < out.size(); ++i) out[i] = quickSelection(index, current[i], random);
    return out;
}

std::optional<Selections> selectionsFromText(std::string_view text) {
    if (text.empty()) return std::nullopt;
    auto first = text.find(',');
    if (first == std::string_view::npos) {
        // For example, "123" gives "1","2","3"; "0358" gives "0358" at every position; "12,3"
        // gives "12","3",""; "1,2,3,4" gives ones "3,4". Nothing is normalized.
        if (text.size() == 3) return Selections{std::string(1, text[0]), std::string(1, text[1]), std::string(1, text[2])};
        return Selections{std::string(text), std::string(text), std::string(text)};
    }
    auto second = text.find(',', first + 1);
    std::string_view tens = text.substr(first + 1, second == std::string_view::npos ? std::string_view::npos
                                                                                   : second - first - 1);
    std::string_view ones = second == std::string_view::npos ? std::string_view{} : text.substr(second + 1);
    return Selections{std::string(text.substr(0, first)), std::string(tens), std::string(ones)};
}

std::string joinSelections(const Selections& s) {
    return s[0] + "," + s[1] + "," + s[2];
}

long long straightCount(const Selections& s) {
    // Each length is widened before the multiply, so the product is computed in long long.
    return static_cast<long long>(s[0].size()) * static_cast<long long>(s[1].size()) *
           static_cast<long long>(s[2].size());
}

}  // namespace cf::bets
