/*
 * ShotResultModel shows a vector of ShotResultRow as a flat four-column table. kColumnList gives
 * each column its header text, its sort order for the database and its alignment. setRows replaces
 * every row inside a model reset, so attached views drop their old rows and reread all of them.
 */
#include "ui/shot_result_model.h"

#include <array>

#include "ui/qt_text.h"

namespace cf::ui {

namespace {

struct Column {
    const char* title;
    data::ShotResultOrder order;
    bool number;
};

// A column's index is its position here, and it must agree with the switch in cell.
constexpr std::array<Column, ShotResultModel::kColumns> kColumnList{{
    {"注号", data::ShotResultOrder::ChipId, true},
    {"投注结果", data::ShotResultOrder::ChipStr, false},
    {"中奖类型", data::ShotResultOrder::WinName, false},
    {"中奖金额", data::ShotResultOrder::WinBonus, true},
}};

QVariant cell(const data::ShotResultRow& row, int column) {
    switch (column) {
        case 0: return row.chipId;
        case 1: return qs(row.chipStr);
        case 2: return qs(row.winName);
        // Column 3 and any index outside 0 to 2 fall through to the bonus.
        default: return row.winBonus;
    }
}

}  // namespace

data::ShotResultOrder ShotResultModel::orderOf(int column) {
    // at() throws std::out_of_range for a column outside 0 to 3.
    return kColumnList.at(static_cast<std::size_t>(column)).order;
}

void ShotResultModel::setRows(std::vector<data::ShotResultRow> rows) {
    beginResetModel();
    rows_ = std::move(rows);
    endResetModel();
}

int ShotResultModel::rowCount(const QModelIndex& parent) const {
    // The table is flat: a valid parent has no child rows.
    return parent.isValid() ? 0 : static_cast<int>(rows_.size());
}

int ShotResultModel::columnCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : kColumns; }

QVariant ShotResultModel::data(const QModelIndex& index, int role) const {
    // Invalid indexes and rows past the end give an empty QVariant.
    if (!index.isValid() || index.row() >= rowCount()) return {};
    const bool number = kColumnList.at(static_cast<std::size_t>(index.column())).number;
    if (role == Qt::TextAlignmentRole)
        return QVariant::fromValue(Qt::AlignVCenter | (number ? Qt::AlignRight : Qt::AlignLeft));
    if (role != Qt::DisplayRole) return {};
    return cell(rows_[static_cast<std::size_t>(index.row())], index.column());
}

QVariant ShotResultModel::headerData(int section, Qt::Orientation orientation, int role) const {
    // Only horizontal display text is given; vertical headers and other roles get an empty
    // QVariant.
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole || section < 0 || section >= kColumns) return {};
    return QString::fromUtf8(kColumnList.at(static_cast<std::size_t>(section)).title);
}

}  // namespace cf::ui
