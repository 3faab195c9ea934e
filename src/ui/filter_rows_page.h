#pragma once
// A tab of filter rows ("高级A", "高级B", "过滤插件"): per row the tick box
// chkSupFltN, the tolerance box chkSupFltErrN, the read-only settings box
// edtSupFltN and the edit button btnSupFltN.

#include <QWidget>

#include <functional>
#include <vector>

#include "app/filter_panel.h"

class QCheckBox;
class QGridLayout;
class QLineEdit;
class QPushButton;

namespace cf::ui {

class FilterRowsPage : public QWidget {
    Q_OBJECT
public:
    // `firstNumber` numbers the controls (1 for rows 1-15, 16 for 16-30).
    FilterRowsPage(app::FilterPanel& panel, std::vector<app::FilterRow*> rows, int firstNumber,
                   std::function<void(app::FilterRow&)> edit, QWidget* parent = nullptr);

    void refresh();
    std::vector<app::FilterRow*> rows() const { return rows_; }

private:
    struct RowWidgets {
        QCheckBox* use;
        QCheckBox* tolerance;
        QLineEdit* text;
        QPushButton* edit;
    };
    void buildRow(size_t index, int number, QGridLayout* grid);

    app::FilterPanel& panel_;
    std::vector<app::FilterRow*> rows_;
    std::vector<RowWidgets> widgets_;
    std::function<void(app::FilterRow&)> edit_;
    bool refreshing_ = false;
};

}  // namespace cf::ui
