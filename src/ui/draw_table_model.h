#pragma once
// The draw maintenance grid as a table model: app::DrawTable's rows and
// column names, passed on to the views change by change.

#include <QAbstractTableModel>

#include "app/draw_table.h"

namespace cf::ui {

class DrawTableModel : public QAbstractTableModel, public app::DrawRowListener {
public:
    DrawTableModel(const app::DrawTable& table, QObject* parent = nullptr)
        : QAbstractTableModel(parent), table_(table) {}

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

    void beforeChange(const app::DrawRowChange& change) override;
    void afterChange(const app::DrawRowChange& change) override;

private:
    void rowChanged(int row);

    const app::DrawTable& table_;
};

}  // namespace cf::ui
