#pragma once
// The rules of the typed-entry box "录入": the hundreds, tens and ones digits
// of a compound bet separated by ",".

#include <string>
#include <string_view>
#include <variant>

#include "core/bets/digit_selection.h"

namespace cf::bets {

inline constexpr std::string_view kTypedEntryEmpty = "请输入媒体推荐投注！";
inline constexpr std::string_view kTypedEntryMalformed = "您输入的投注复式不正确，请重新输入！";

struct EnterKeyResult {
    std::string text;
    int cursor = 0;
    bool confirm = false;
};

// Enter in the box: with fewer than two separators a "," is inserted at the
// cursor; otherwise "-", "_" and "|" become "," and the entry is confirmed.
EnterKeyResult typedEntryEnter(std::string_view text, int cursor);

// Confirming the entry: the accepted text, or the message to show while the
// dialog stays open.
struct TypedEntryRefusal {
    std::string message;
};
std::variant<std::string, TypedEntryRefusal> confirmTypedEntry(std::string_view text);

// The selections an accepted entry gives: split at the first and second ",";
// a text without "," is every position's selection.
Selections selectionsFromTypedEntry(std::string_view accepted);

}  // namespace cf::bets
