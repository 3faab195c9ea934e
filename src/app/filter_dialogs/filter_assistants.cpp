/*
 * Splits an assistant's answer text into its item and two bounds, then turns the bounds into
 * integers. parseAssistantAnswer runs first, and answerBounds works on what it returns.
 */
#include "app/filter_dialogs/filter_assistants.h"

#include <charconv>

namespace cf::app {

namespace {

// Only a text that from_chars consumes completely counts, so "12 " or "3a" give nothing. A leading
// "-" is accepted but a leading "+" is not, and a value too large for int also gives nothing.
std::optional<int> integerOf(std::string_view text) {
    int value = 0;
    const char* end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(text.data(), end, value);
    if (text.empty() || ec != std::errc() || ptr != end) return std::nullopt;
    return value;
}

}  // namespace

std::optional<AssistantAnswer> parseAssistantAnswer(std::string_view answer) {
    const std::size_t tilde = answer.rfind('~');
    if (tilde == std::string_view::npos) return std::nullopt;
    // The ":" is searched for only up to the last "~", so the item keeps its own colons. For
    // example, "数字遗漏总值:YYY:3~7" gives item "数字遗漏总值:YYY", minimum "3" and maximum "7".
    const std::size_t colon = answer.rfind(':', tilde);
    if (colon == std::string_view::npos) return std::nullopt;
    return AssistantAnswer{std::string(answer.substr(0, colon)),
                           std::string(answer.substr(colon + 1, tilde - colon - 1)),
                           std::string(answer.substr(tilde + 1))};
}

std::optional<std::pair<int, int>> answerBounds(const AssistantAnswer& answer) {
    auto low = integerOf(answer.minimum);
    auto high = integerOf(answer.maximum);
    if (!low || !high) return std::nullopt;
    return std::pair{*low, *high};
}

}  // namespace cf::app
