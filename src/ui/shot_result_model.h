#pragma once
// The hit query's result grid as a table model: the rows of tmp_ShotQueryResult
// in the order the window read them.

#include <QAbstractTableModel>

#include <vector>

#include "data/shot_result.h"

namespace cf::ui {

class ShotResultModel : public QAbstractTableModel {
public:
    using QAbstractTableModel::QAbstractTableModel;

    // The columns 注号, 投注结果, 中奖类型 and 中奖金额.
    static constexpr int kColumns = 4;
    // The order of the rows by the column's field.
    static data::ShotResultOrder orderOf(int column);

    void setRows(std::vector<data::ShotResultRow> rows);
    const std::vector<data::ShotResultRow>& rows() const { return rows_; }

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

private:
    std::vector<data::ShotResultRow> rows_;
};

}  // namespace cf::ui
