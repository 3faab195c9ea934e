/*
 * Keeps values_ and ticked_ parallel by position. setValues resets the ticks to the new size, and
 * every other member indexes both lists by the same position. text and setText move between the
 * ticks and a comma-joined list of each entry's value part.
 */
#include "app/filter_dialogs/value_selection.h"

#include <algorithm>

#include "base/text_split.h"
#include "core/filters/settings_text.h"

namespace cf::app {

void ValueSelection::setValues(std::vector<std::string> values) {
    values_ = std::move(values);
    clear();
}

void ValueSelection::invert() {
    for (size_t i = 0; i < ticked_.size(); ++i) ticked_[i] = !ticked_[i];
}

std::string_view ValueSelection::valueOf(std::string_view entry) {
    const size_t colon = entry.find(':');
    // "大:5" gives "5"; an entry without a colon is its own value.
    return colon == std::string_view::npos ? entry : entry.substr(colon + 1);
}

void ValueSelection::tickRange(std::string_view min, std::string_view max) {
    const auto low = filters::parseInteger(min), high = filters::parseInteger(max);
    const auto place = [this](std::string_view value) {
        auto it = std::find_if(values_.begin(), values_.end(), [&](const std::string& v) { return valueOf(v) == value; });
        return static_cast<long>(it - values_.begin());
    };
    // A bound missing from the list gets the place values_.size(). With min missing, no entry
    // ticks by place.
    const long first = place(min), last = place(max);
    for (size_t i = 0; i < values_.size(); ++i) {
        const auto number = filters::parseInteger(valueOf(values_[i]));
        const long at = static_cast<long>(i);
        // The numeric rule applies only when both bounds and this entry read as integers. Then "3"
        // to "7" ticks 3..7 wherever those entries sit in the list; any other entry ticks by its
        // place between the bounds' places.
        ticked_[i] = low && high && number ? *low <= *number && *number <= *high : first <= at && at <= last;
    }
}

void ValueSelection::tickContaining(char c) {
    for (size_t i = 0; i < values_.size(); ++i)
        if (c == '*' || valueOf(values_[i]).find(c) != std::string_view::npos) ticked_[i] = true;
}

std::string ValueSelection::text() const {
    std::string text;
    for (size_t i = 0; i < values_.size(); ++i) {
        if (!ticked_[i]) continue;
        if (!text.empty()) text += ',';
        text += valueOf(values_[i]);
    }
    return text;
}

void ValueSelection::setText(std::string_view text) {
    const std::vector<std::string> listed = base::splitAt(text, ',');
    for (size_t i = 0; i < values_.size(); ++i)
        ticked_[i] = std::find(listed.begin(), listed.end(), valueOf(values_[i])) != listed.end();
}

}  // namespace cf::app
