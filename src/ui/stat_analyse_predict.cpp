// Clicks on the chart: selecting a row, the group marks of the prediction
// row, and the user rows typed into it.

#include <QLineEdit>
#include <QScrollArea>

#include "ui/chart_panel.h"
#include "ui/qt_text.h"
#include "ui/stat_analyse_window.h"

namespace cf::ui {

namespace {

// Clicking columns 0 to 2 of a user row deletes that row.
constexpr int kLastIssueColumn = 2;
// The typed-code pair starts at column 3 for try codes and at column 5 otherwise. isCodeColumn
// also accepts the next column, giving 3–4 or 5–6.
constexpr int kTryColumn = 3;
constexpr int kCodeColumn = 5;
constexpr int kCodeLength = 3;

}  // namespace

bool TfrmStatAnalyse::isCodeColumn(int column) const {
    const int first = tryCodes() ? kTryColumn : kCodeColumn;
    return column == first || column == first + 1;
}

bool TfrmStatAnalyse::isCountedColumn(int column) const {
    const auto* stats = model_.columnStats(column);
    return stats != nullptr && stats->counted;
}

// User rows are the last rows of the model. For example, with 50 rows and 2 user rows, rows 48 and
// 49 give 0 and 1, while row 47 or the prediction row at 50 give nothing.
std::optional<std::size_t> TfrmStatAnalyse::userRowOf(int row) const {
    const int firstUser = model_.rowCount() - static_cast<int>(userRows_.size());
    if (row < firstUser || row >= model_.rowCount()) return std::nullopt;
    return static_cast<std::size_t>(row - firstUser);
}

bool TfrmStatAnalyse::actsAt(const ChartCell& cell) const {
    // The prediction row sits one past the model's last row.
    if (cell.row == model_.rowCount()) return isCodeColumn(cell.column) || isCountedColumn(cell.column);
    return userRowOf(cell.row) && (cell.column <= kLastIssueColumn || isCodeColumn(cell.column));
}

void TfrmStatAnalyse::cellClicked(int row, int column) {
    if (row == model_.rowCount()) {
        if (isCodeColumn(column)) editCode(row, std::nullopt);
        else if (isCountedColumn(column)) toggleMark(column);
        return;
    }
    // Drawn and user rows become selected. A click on a user row's issue columns removes that row
    // and clears the selection, and the model is rebuilt without it.
    selectedRow_ = row;
    const auto user = userRowOf(row);
    if (user && column <= kLastIssueColumn) {
        userRows_.erase(userRows_.begin() + static_cast<std::ptrdiff_t>(*user));
        selectedRow_ = -1;
        rebuildModel();
    }
    // The picture is refreshed before the editor opens, because editCode places the editor using
    // the panel's current picture.
    showPicture();
    if (user && isCodeColumn(column)) editCode(row, user);
}

// A click on the group's marked column takes the mark away; any other
// counted column of the group becomes its mark.
void TfrmStatAnalyse::toggleMark(int column) {
    const auto& groups = model_.groups;
    for (std::size_t g = 0; g < groups.size(); ++g) {
        if (column < groups[g].fromColumn || column > groups[g].toColumn) continue;
        // marks_ grows on demand: a click in group 2 with no marks yet resizes it to 3 entries.
        if (marks_.size() <= g) marks_.resize(g + 1);
        marks_[g] = marks_[g] == column ? std::nullopt : std::optional<int>(column);
        rebuildModel();
        showPicture();
        return;
    }
}

void TfrmStatAnalyse::editCode(int row, std::optional<std::size_t> userRow) {
    const int first = tryCodes() ? kTryColumn : kCodeColumn;
    const QString text = userRow ? qs(userRows_[*userRow].charted(tryCodes())) : QString();
    // The editor spans both code columns and starts with the user row's code, or empty for a new
    // row. The row index is captured for codeTyped.
    panel_->editCode(chartCellRect(panel_->picture(), row, first, first + 1), text,
                     [this, userRow](const QString& typed) { codeTyped(userRow, typed); });
    scroll_->ensureWidgetVisible(panel_->codeEditor());
}

// Exactly three digits make or change a user row; anything shorter is dropped.
void TfrmStatAnalyse::codeTyped(std::optional<std::size_t> userRow, const QString& text) {
    if (text.size() != kCodeLength) return;
    analysis::ChartRow added;
    added.loadedIndex = -1;
    added.userRow = true;
    analysis::ChartRow* row = &added;
    if (userRow) {
        // An index that no longer falls within userRows_ drops the text.
        if (*userRow >= userRows_.size()) return;
        row = &userRows_[*userRow];
    }
    (tryCodes() ? row->tryCode : row->code) = utf8(text);
    if (!userRow) userRows_.push_back(std::move(added));
    rebuildModel();
    showPicture();
}

}  // namespace cf::ui
