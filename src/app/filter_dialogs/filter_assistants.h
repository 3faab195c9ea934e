#pragma once
// The filter assistants as an editing dialog sees them: each opens its
// window modally over the dialog and hands back the answer
// item ":" minimum "~" maximum, or an empty text when the user left without
// taking a range. A dialog without an assistant keeps its button disabled.

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace cf::app {

struct FilterAssistants {
    // The range assistant: filter name, item and an explanatory note.
    std::function<std::string(const std::string& filterName, const std::string& item, const std::string& note)> range;
    // The tolerance assistant: filter name and the condition lines without the tolerance line.
    std::function<std::string(const std::string& filterName, const std::string& conditionLines)> tolerance;
    // The history miss statistics of a filter's settings text; no answer.
    std::function<void(const std::string& filterName, const std::string& settings)> missStat;
    // The media assistant: media lines (none for 超级对比), filter name and item.
    std::function<std::string(const std::vector<std::string>& mediaLines, const std::string& filterName,
                              const std::string& item)>
        media;
};

// An answer taken apart. The item may hold ":" itself (数字遗漏总值:YYY), so
// the bounds are read after the last ":" before the last "~".
struct AssistantAnswer {
    std::string item;
    std::string minimum;
    std::string maximum;
    bool operator==(const AssistantAnswer&) const = default;
};

// Nothing for an empty text or one without ":" and "~" in that order.
std::optional<AssistantAnswer> parseAssistantAnswer(std::string_view answer);

// Both bounds as integers; nothing when either is empty or no integer.
std::optional<std::pair<int, int>> answerBounds(const AssistantAnswer& answer);

}  // namespace cf::app
