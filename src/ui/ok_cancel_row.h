#pragma once
// The settings dialogs' closing row: "确定(&O)" (default, accepts) and
// "取消(&C)" (rejects) at the right.

#include <QDialog>
#include <QHBoxLayout>

#include "ui/named_button.h"

namespace cf::ui {

inline QHBoxLayout* okCancelRow(QDialog* dialog) {
    auto* row = new QHBoxLayout;
    row->addStretch();
    QPushButton* ok = textButton("btnOK", "确定(&O)", dialog, 84);
    QPushButton* cancel = textButton("btnCancel", "取消(&C)", dialog, 84);
    ok->setDefault(true);
    QObject::connect(ok, &QPushButton::clicked, dialog, &QDialog::accept);
    QObject::connect(cancel, &QPushButton::clicked, dialog, &QDialog::reject);
    row->addWidget(ok);
    row->addWidget(cancel);
    return row;
}

}  // namespace cf::ui
