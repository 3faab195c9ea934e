#pragma once
// TfrmCommFlt: the common filter frame on "常用过滤": 17 rows of
// [tick] ≤ item ≤ [min] [max] [tolerance tick] over the frame model.

#include <QWidget>

#include <array>

#include "app/common_filter_frame.h"

class QCheckBox;
class QComboBox;
class QGridLayout;

namespace cf::ui {

class TfrmCommFlt : public QWidget {
    Q_OBJECT
public:
    TfrmCommFlt(app::CommonFilterFrame& model, QWidget* parent = nullptr);

    // Shows the model again (after loading a plan or settings file).
    void refresh();

private:
    struct RowWidgets {
        QCheckBox* use;
        QComboBox* min;
        QComboBox* max;
        QCheckBox* tolerance;
    };
    void buildRow(int row, QGridLayout* grid);
    void storeRow(int row);

    app::CommonFilterFrame& model_;
    std::array<RowWidgets, app::kCommonRowCount> rows_{};
    bool refreshing_ = false;
};

}  // namespace cf::ui
