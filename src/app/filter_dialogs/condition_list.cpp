/*
 * Keeps the condition lines, one selection flag per line and the current index. Every change goes
 * through setLines, select or paired push_backs, so selected_ stays as long as lines_. current_ is
 * either -1 or the index of a line.
 */
#include "app/filter_dialogs/condition_list.h"

#include <algorithm>

namespace cf::app {

bool ConditionList::contains(std::string_view line) const {
    return std::find(lines_.begin(), lines_.end(), line) != lines_.end();
}

void ConditionList::setLines(std::vector<std::string> lines) {
    lines_ = std::move(lines);
    // A new list clears every selection.
    selected_.assign(lines_.size(), false);
    current_ = -1;
}

void ConditionList::select(int index) {
    selected_.assign(lines_.size(), false);
    current_ = index >= 0 && index < static_cast<int>(lines_.size()) ? index : -1;
    if (current_ >= 0) selected_[static_cast<size_t>(current_)] = true;
}

void ConditionList::setSelection(std::vector<bool> selected, int focused) {
    selected_ = std::move(selected);
    // Pads or cuts the given flags to the number of lines.
    selected_.resize(lines_.size(), false);
    if (focused >= 0 && focused < static_cast<int>(selected_.size()) && selected_[static_cast<size_t>(focused)]) {
        current_ = focused;
        return;
    }
    // When the focused line is not selected, the first selected line becomes current, or -1 when
    // none is selected.
    const auto first = std::find(selected_.begin(), selected_.end(), true);
    current_ = first == selected_.end() ? -1 : static_cast<int>(first - selected_.begin());
}

bool ConditionList::add(const std::string& line, Dialogs& dialogs) {
    if (line.empty()) return false;
    // A duplicate line is added only after the user confirms.
    if (contains(line) && !dialogs.question(kConditionExists)) return false;
    lines_.push_back(line);
    selected_.push_back(false);
    select(static_cast<int>(lines_.size()) - 1);
    return true;
}

bool ConditionList::addUnlessListed(const std::string& line) {
    // Skips duplicates without asking, which suits adding many lines at once.
    if (line.empty() || contains(line)) return false;
    lines_.push_back(line);
    selected_.push_back(false);
    return true;
}

void ConditionList::replace(const std::string& line, Dialogs& dialogs) {
    if (current_ < 0) {
        add(line, dialogs);
        return;
    }
    // An empty line leaves the current line as it was.
    if (!line.empty()) lines_[static_cast<size_t>(current_)] = line;
}

void ConditionList::deleteSelected() {
    auto first = std::find(selected_.begin(), selected_.end(), true);
    if (first == selected_.end()) return;
    const int firstIndex = static_cast<int>(first - selected_.begin());
    std::vector<std::string> kept;
    for (size_t i = 0; i < lines_.size(); ++i)
        if (!selected_[i]) kept.push_back(lines_[i]);
    setLines(std::move(kept));
    select(std::min(firstIndex, static_cast<int>(lines_.size()) - 1));
}

std::string ConditionList::countInfo() const {
    // Shows current_ + 1, so with no selection it reads "0/n".
    return "当前序号/条件个数：" + std::to_string(current_ + 1) + "/" + std::to_string(lines_.size());
}

}  // namespace cf::app
