/*
 * Makes a margin-free column widget whose vertical layout holds a stretch and then four named
 * buttons. It returns pointers to the column, the layout and each button, so the caller can
 * connect them and append more to the layout.
 */
#include "ui/list_edit_buttons.h"

#include <QPushButton>
#include <QVBoxLayout>

#include "ui/filter_dialogs/filter_dialog_frame.h"

namespace cf::ui {

ListEditButtons createListEditButtons(QWidget* parent) {
    ListEditButtons b;
    b.column = new QWidget(parent);
    auto* layout = b.layout = new QVBoxLayout(b.column);
    layout->setContentsMargins(0, 0, 0, 0);
    b.add = namedButton("btnAdd", QStringLiteral("添加 =>"), b.column);
    b.replace = namedButton("btnReplace", QStringLiteral("替换 >= "), b.column);
    b.remove = namedButton("btnDelete", QStringLiteral("删除 <="), b.column);
    b.clear = namedButton("btnClear", QStringLiteral("全删 <<"), b.column);
    layout->addStretch();
    for (QPushButton* button : {b.add, b.replace, b.remove, b.clear}) layout->addWidget(button);
    return b;
}

}  // namespace cf::ui
