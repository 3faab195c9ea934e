#pragma once
// The column of list buttons between a selection frame and its list:
// "添加 =>", "替换 >= ", "删除 <=" and "全删 <<".

#include <QWidget>

class QPushButton;

namespace cf::ui {

struct ListEditButtons {
    QWidget* column = nullptr;
    QPushButton* add = nullptr;
    QPushButton* replace = nullptr;
    QPushButton* remove = nullptr;
    QPushButton* clear = nullptr;
};

ListEditButtons createListEditButtons(QWidget* parent);

}  // namespace cf::ui
