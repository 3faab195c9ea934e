#pragma once
// The condition list of an editing dialog (lstFilter): its lines, the
// multi-selection and the add / replace / delete rules of its buttons.

#include <string>
#include <string_view>
#include <vector>

#include "app/dialogs.h"

namespace cf::app {

inline constexpr std::string_view kConditionExists = "当前条件已经存在，确实要再次添加吗？";

class ConditionList {
public:
    const std::vector<std::string>& lines() const { return lines_; }
    bool contains(std::string_view line) const;
    bool isSelected(size_t index) const { return selected_[index]; }
    // The line shown in the editing controls; -1 when none is selected.
    int current() const { return current_; }

    void setLines(std::vector<std::string> lines);
    // Selects `index` alone (-1 clears the selection).
    void select(int index);
    // The selection the user left: `focused` is the current line when it is
    // selected, else the first selected line is.
    void setSelection(std::vector<bool> selected, int focused);

    // "添加 =>": an empty line is ignored; a repeated one is added only when
    // the user confirms. The new line becomes the only selection.
    bool add(const std::string& line, Dialogs& dialogs);
    // "全部=>>": adds the line unless it is already listed.
    bool addUnlessListed(const std::string& line);
    // "替换 >= ": the current line becomes `line` (added when none is current).
    void replace(const std::string& line, Dialogs& dialogs);
    // "删除 <=": every selected line goes; the line after the first one
    // deleted (or the new last line) is selected.
    void deleteSelected();
    // "全删 <<".
    void clear() { setLines({}); }

    // "当前序号/条件个数：%d/%d".
    std::string countInfo() const;

private:
    std::vector<std::string> lines_;
    std::vector<bool> selected_;
    int current_ = -1;
};

}  // namespace cf::app
