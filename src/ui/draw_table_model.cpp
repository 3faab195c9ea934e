/*
 * Serves app::DrawTable to Qt views as a flat table model: counts, cells and captions are read
 * from the table whenever a view asks, and nothing is cached. As a DrawRowListener it turns each
 * row change into Qt's begin and end notifications, so beforeChange and afterChange must come in
 * pairs around the table's own change.
 */
#include "ui/draw_table_model.h"

#include "ui/qt_text.h"

namespace cf::ui {

using Kind = app::DrawRowChange::Kind;

// A valid parent would mean children under a cell, which a flat table does not have.
int DrawTableModel::rowCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : table_.rowCount(); }

int DrawTableModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : table_.columnCount();
}

QVariant DrawTableModel::data(const QModelIndex& index, int role) const {
    if (role != Qt::DisplayRole || !index.isValid()) return {};
    return qs(table_.cell(index.row(), index.column()));
}

QVariant DrawTableModel::headerData(int section, Qt::Orientation orientation, int role) const {
    // Rows have no headers; a column's caption comes from its look, and the raw name goes to the
    // tooltip.
    if (orientation != Qt::Horizontal) return {};
    const std::string& name = table_.columnName(section);
    if (role == Qt::DisplayRole) return qs(app::drawColumnLook(name).caption);
    if (role == Qt::ToolTipRole) return qs(name);  // the database's name, for those who query it
    return {};
}

void DrawTableModel::beforeChange(const app::DrawRowChange& change) {
    // Each kind opens the matching Qt begin call. A move of row 2 to row 5 passes 6 to Qt, and a
    // move of row 5 to row 2 passes 2. Updates change no structure, so they open nothing.
    switch (change.kind) {
        case Kind::Reset: beginResetModel(); break;
        case Kind::Insert: beginInsertRows({}, change.row, change.row); break;
        case Kind::Remove: beginRemoveRows({}, change.row, change.row); break;
        // Qt counts the destination before the move.
        case Kind::Move: beginMoveRows({}, change.row, change.row, {}, change.to > change.row ? change.to + 1 : change.to); break;
        case Kind::Update: break;
    }
}

void DrawTableModel::afterChange(const app::DrawRowChange& change) {
    switch (change.kind) {
        case Kind::Reset: endResetModel(); break;
        case Kind::Insert: endInsertRows(); break;
        case Kind::Remove: endRemoveRows(); break;
        case Kind::Move:
            endMoveRows();
            // The moved row is also repainted at its new position.
            rowChanged(change.to);
            break;
        case Kind::Update: rowChanged(change.row); break;
    }
}

void DrawTableModel::rowChanged(int row) { emit dataChanged(index(row, 0), index(row, columnCount() - 1)); }

}  // namespace cf::ui
