#pragma once
// A tab of filter rows ("高级A", "高级B", "过滤插件"): per row a tick box, a
// tolerance box, the read-only settings box and the edit button, named as
// RowNames says followed by the row's number.

#include <QString>
#include <QWidget>

#include <functional>
#include <vector>

#include "app/filter_panel.h"

class QCheckBox;
class QGridLayout;
class QLineEdit;
class QPushButton;

namespace cf::ui {

struct RowNames {
    QString tick, tolerance, text, edit;
};
// chkSupFltN, chkSupFltErrN, edtSupFltN, btnSupFltN for the advanced rows.
RowNames advancedRowNames();
// chkDllFltN, chkErrDllFltN, edtDllFltN, btnDllFltN for the plug-in rows.
RowNames pluginRowNames();

class FilterRowsPage : public QWidget {
    Q_OBJECT
public:
    // `firstNumber` numbers the controls (1 for rows 1-15, 16 for 16-30, 0 for plug-ins).
    FilterRowsPage(app::FilterPanel& panel, std::vector<app::FilterRow*> rows, RowNames names, int firstNumber,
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
    RowNames names_;
    std::vector<app::FilterRow*> rows_;
    std::vector<RowWidgets> widgets_;
    std::function<void(app::FilterRow&)> edit_;
    bool refreshing_ = false;
};

}  // namespace cf::ui
