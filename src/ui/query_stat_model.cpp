/*
 * Backs the statistics grid with a table of text cells. setTable swaps the table, clears the sort
 * state, and applies the table's row and column spans, column widths and title-row height to the
 * view. The first headerRows rows stay fixed; sortByColumn reorders only the rows below them and
 * flips direction when the same column is clicked again. data maps each cell's text, colour, bold
 * and large flags to Qt roles and shades the fixed rows, while headerData repeats the sort row's
 * texts. selectedCellsText turns a view selection into tab-separated text.
 */
#include "ui/query_stat_model.h"

#include <QBrush>
#include <QColor>
#include <QFont>
#include <QFontMetrics>
#include <QHeaderView>
#include <QTableView>

#include <algorithm>
#include <charconv>
#include <optional>

#include "ui/qt_text.h"

namespace cf::ui {

namespace {

// Height given to row 0 when its first cell is large, leaving room for the 12-point font that data
// gives large cells.
constexpr int kTitleHeight = 25;

// The whole text must parse as a double: a partial parse such as "12a" or an empty text gives
// nullopt, so only fully numeric cells sort by value.
std::optional<double> numberOf(const std::string& text) {
    double value = 0;
    const auto* end = text.data() + text.size();
    const auto [at, error] = std::from_chars(text.data(), end, value);
    if (error != std::errc() || at != end || text.empty()) return std::nullopt;
    return value;
}

// Numbers by value before texts; texts as texts.
bool cellLess(const std::string& a, const std::string& b) {
    // Example: "9" sorts before "10" by value, "10" sorts before "abc" because numbers come first,
    // and "abc" sorts before "abd" by plain string comparison.
    const auto x = numberOf(a);
    const auto y = numberOf(b);
    if (x && y) return *x < *y;
    // Exactly one side is a number here, and the number is the smaller one, so a is less only when
    // it is the number.
    if (x || y) return x.has_value();
    return a < b;
}

QColor colorOf(app::CellColor color) { return QColor(qs(app::cellColorHex(color))); }

}  // namespace

// The reset brackets the swap so attached views drop their old indexes. The sort state is cleared
// because the new rows arrive unsorted, so the next click on any column sorts ascending.
void QueryStatModel::setTable(app::GridTable table, QTableView& view) {
    beginResetModel();
    table_ = std::move(table);
    sortedColumn_ = -1;
    descending_ = false;
    endResetModel();
    // Spans belong to the view, not the model, so the previous table's spans must be removed. Only
    // cells whose rowSpan or colSpan is above 1 get a new span.
    view.clearSpans();
    for (int r = 0; r < rowCount(); ++r) {
        for (int c = 0; c < columnCount(); ++c) {
            const auto& spanning = table_.rows[static_cast<std::size_t>(r)][static_cast<std::size_t>(c)];
            if (spanning.rowSpan > 1 || spanning.colSpan > 1) view.setSpan(r, c, spanning.rowSpan, spanning.colSpan);
        }
    }
    for (int c = 0; c < columnCount(); ++c) view.setColumnWidth(c, columnWidth(c, view.fontMetrics()));
    // A large first cell marks row 0 as a title row, which gets the taller kTitleHeight.
    const bool titled = !table_.rows.empty() && table_.rows.front().front().large;
    if (titled) view.setRowHeight(0, kTitleHeight);
}

bool QueryStatModel::sortsBy(const QModelIndex& index) const {
    // Only a fixed row can be the sort row. A cell qualifies when it starts at or above that row
    // and its row span reaches it. Example: with sortRow_ 1, a row-0 cell with rowSpan 2 gives 0+2
    // > 1 and counts, while rowSpan 1 gives 0+1, which does not.
    if (!index.isValid() || index.row() > sortRow_ || sortRow_ >= table_.headerRows) return false;
    return index.row() + cell(index).rowSpan > sortRow_;
}

void QueryStatModel::sortByColumn(int column) {
    if (column < 0 || column >= columnCount()) return;
    // Example: clicking column 3 sorts ascending, clicking 3 again sorts descending, and a third
    // click sorts ascending again. Any other column starts ascending.
    descending_ = column == sortedColumn_ && !descending_;
    sortedColumn_ = column;
    // Sorting starts after the fixed rows. The start is clamped to rowCount, so a table shorter
    // than headerRows sorts nothing.
    const auto first = table_.rows.begin() + std::min<std::ptrdiff_t>(table_.headerRows, rowCount());
    const auto c = static_cast<std::size_t>(column);
    // stable_sort keeps tied cells in their previous order. Descending swaps the arguments instead
    // of negating the result, which keeps the comparison strict.
    std::stable_sort(first, table_.rows.end(), [&](const auto& a, const auto& b) {
        return descending_ ? cellLess(b[c].text, a[c].text) : cellLess(a[c].text, b[c].text);
    });
    // Only the result rows are reported as changed; the fixed rows never move.
    emit dataChanged(index(table_.headerRows, 0), index(rowCount() - 1, columnCount() - 1));
}

// The table's width, or more where a header text of that column alone needs it.
int QueryStatModel::columnWidth(int column, const QFontMetrics& metrics) const {
    constexpr int kPadding = 10;
    int width = table_.width(column);
    // Header cells spanning several columns are skipped because their text is spread over those
    // columns. A single-column header can widen its column to its text width plus 10 pixels.
    for (int r = 0; r < std::min<int>(table_.headerRows, rowCount()); ++r) {
        const auto& header = table_.rows[static_cast<std::size_t>(r)][static_cast<std::size_t>(column)];
        if (header.colSpan == 1) width = std::max(width, metrics.horizontalAdvance(qs(header.text)) + kPadding);
    }
    return width;
}

int QueryStatModel::rowCount(const QModelIndex& parent) const {
    // The model is flat: a valid parent has no children.
    return parent.isValid() ? 0 : static_cast<int>(table_.rows.size());
}

int QueryStatModel::columnCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : table_.columnCount(); }

const app::GridCell& QueryStatModel::cell(const QModelIndex& index) const {
    // The index is not checked here; data checks it against rowCount and columnCount before
    // calling.
    return table_.rows[static_cast<std::size_t>(index.row())][static_cast<std::size_t>(index.column())];
}

QVariant QueryStatModel::data(const QModelIndex& index, int role) const {
    // An index outside the table gives an empty variant instead of reading past the rows.
    if (!index.isValid() || index.row() >= rowCount() || index.column() >= columnCount()) return {};
    const app::GridCell& c = cell(index);
    const bool header = index.row() < table_.headerRows;
    switch (role) {
        case Qt::DisplayRole: return qs(c.text);
        case Qt::TextAlignmentRole: return QVariant::fromValue(Qt::Alignment(Qt::AlignCenter));
        case Qt::ForegroundRole:
            return c.color == app::CellColor::Default ? QVariant() : QVariant(QBrush(colorOf(c.color)));
        // Fixed rows get one fixed background colour, and result rows keep the view's default.
        case Qt::BackgroundRole: return header ? QVariant(QBrush(QColor(0xEC, 0xE9, 0xD8))) : QVariant();
        case Qt::FontRole: {
            // Cells that are neither bold nor large keep the view's font. A large cell gets 12
            // points on top of the default font.
            if (!c.bold && !c.large) return {};
            QFont font;
            font.setBold(c.bold);
            if (c.large) font.setPointSize(12);
            return font;
        }
        default: return {};
    }
}

QVariant QueryStatModel::headerData(int section, Qt::Orientation orientation, int role) const {
    // Only horizontal display headers are given, and only while the sort row exists, so an empty
    // table shows no header texts.
    if (role != Qt::DisplayRole || orientation != Qt::Horizontal || section < 0 || section >= columnCount() ||
        sortRow_ >= rowCount())
        return {};
    return qs(table_.rows[static_cast<std::size_t>(sortRow_)][static_cast<std::size_t>(section)].text);
}

// Covers the bounding rectangle of the selection, with unselected cells inside it left as empty
// fields so columns stay aligned. Example: selecting (0,0) holding "a" and (1,2) holding "f" gives
// the lines "a\t\t" and "\t\tf".
QString selectedCellsText(const QTableView& view) {
    if (view.selectionModel() == nullptr) return {};
    const QModelIndexList selected = view.selectionModel()->selectedIndexes();
    if (selected.isEmpty()) return {};
    int top = selected.front().row(), bottom = top, left = selected.front().column(), right = left;
    for (const auto& index : selected) {
        top = std::min(top, index.row());
        bottom = std::max(bottom, index.row());
        left = std::min(left, index.column());
        right = std::max(right, index.column());
    }
    QStringList lines;
    for (int r = top; r <= bottom; ++r) {
        QStringList cells;
        for (int c = left; c <= right; ++c) {
            const QModelIndex index = view.model()->index(r, c);
            cells << (view.selectionModel()->isSelected(index) ? index.data().toString() : QString());
        }
        lines << cells.join(QLatin1Char('\t'));
    }
    return lines.join(QLatin1Char('\n'));
}

}  // namespace cf::ui
