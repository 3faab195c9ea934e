#pragma once
// The column of list buttons between a selection frame and its list:
// "添加 =>", "替换 >= ", "删除 <=" and "全删 <<" after a stretch; the caller
// adds its own buttons and the closing stretch.

#include <QWidget>

class QPushButton;
class QVBoxLayout;

namespace cf::ui {

struct ListEditButtons {
    QWidget* column = nullptr;
    QVBoxLayout* layout = nullptr;
    QPushButton* add = nullptr;
    QPushButton* replace = nullptr;
    QPushButton* remove = nullptr;
    QPushButton* clear = nullptr;
};

ListEditButtons createListEditButtons(QWidget* parent);

}  // namespace cf::ui
