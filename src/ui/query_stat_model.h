#pragma once
// The query statistics grid as a table model: the fixed rows (title and
// headers) first, then the result rows, every cell centred and coloured as
// the table says. Clicking a cell of the sort row sorts the result rows.

#include <QAbstractTableModel>

#include "app/grid_export.h"

class QFontMetrics;
class QTableView;

namespace cf::ui {

class QueryStatModel : public QAbstractTableModel {
public:
    using QAbstractTableModel::QAbstractTableModel;

    // Replaces the grid and applies its spans and widths to `view`.
    void setTable(app::GridTable table, QTableView& view);
    const app::GridTable& table() const { return table_; }

    // The fixed row whose cells sort the rows when clicked.
    void setSortRow(int row) { sortRow_ = row; }
    int sortRow() const { return sortRow_; }
    // Whether the cell lies on the sort row (a header cell spanning down to it counts).
    bool sortsBy(const QModelIndex& index) const;
    // Sorts the result rows by the column: numbers by value, before texts;
    // the same column again reverses the order.
    void sortByColumn(int column);

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

private:
    const app::GridCell& cell(const QModelIndex& index) const;
    int columnWidth(int column, const QFontMetrics& metrics) const;

    app::GridTable table_;
    int sortRow_ = 1;
    int sortedColumn_ = -1;
    bool descending_ = false;
};

// The selected cells as lines of TAB-separated texts, one line per row
// (from the first to the last selected column of all rows).
QString selectedCellsText(const QTableView& view);

}  // namespace cf::ui
