/*
 * Implements the typed-entry box. Enter either inserts a separator or turns the other separators
 * into commas and asks to confirm. Confirming refuses an empty or wrongly split text and reduces
 * each position's digits. The accepted text is then split into three selections.
 */
#include "core/bets/typed_entry.h"

#include "base/text_split.h"

#include <algorithm>

namespace cf::bets {

EnterKeyResult typedEntryEnter(std::string_view text, int cursor) {
    if (std::count(text.begin(), text.end(), ',') < 2) {
        std::string out(text);
        // A negative cursor counts as 0 and one past the end is clamped to the text size; the
        // returned cursor sits just after the new comma.
        size_t at = std::clamp<size_t>(static_cast<size_t>(std::max(cursor, 0)), 0, out.size());
        out.insert(at, 1, ',');
        return {out, static_cast<int>(at) + 1, false};
    }
    std::string out(text);
    std::replace_if(out.begin(), out.end(), [](char c) { return c == '-' || c == '_' || c == '|'; }, ',');
    return {out, cursor, true};
}

std::variant<std::string, TypedEntryRefusal> confirmTypedEntry(std::string_view text) {
    if (text.empty()) return TypedEntryRefusal{std::string(kTypedEntryEmpty)};
    if (text.find(',') == std::string_view::npos) {
        // One text for all three positions; three characters stay as typed.
        return text.size() == 3 ? std::string(text) : distinctInOrder(text);
    }
    auto parts = base::splitAt(text, ',');
    // Only exactly three parts are accepted, so "1,2" and "1,2,3,4" give the malformed message.
    if (parts.size() != 3) return TypedEntryRefusal{std::string(kTypedEntryMalformed)};
    return distinctInOrder(parts[0]) + "," + distinctInOrder(parts[1]) + "," + distinctInOrder(parts[2]);
}

Selections selectionsFromTypedEntry(std::string_view accepted) {
    if (accepted.find(',') == std::string_view::npos) {
        std::string all(accepted);
        return {all, all, all};
    }
    auto parts = base::splitAt(accepted, ',');
    // resize pads an entry with fewer than three parts with empty selections and drops any part
    // beyond the third.
    parts.resize(3);
    return {parts[0], parts[1], parts[2]};
}

}  // namespace cf::bets
