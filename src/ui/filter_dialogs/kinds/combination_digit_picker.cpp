/*
 * Builds and runs a modal dialog of ten digit check boxes, each ticked when its digit occurs
 * anywhere in the preset, so repeated digits and characters other than 0 to 9 have no effect.
 * Accepting reads the boxes back in index order, which gives the ticked digits ascending and each
 * at most once. Cancelling or closing gives nothing.
 */
#include "ui/filter_dialogs/kinds/combination_digit_picker.h"

#include <QCheckBox>
#include <QDialog>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

#include <array>

#include "ui/filter_dialogs/filter_dialog_frame.h"

namespace cf::ui {

std::optional<std::string> pickDigits(std::string_view preset, QWidget* parent) {
    QDialog dialog(parent);
    dialog.setObjectName(QStringLiteral("dlgPickDigits"));
    dialog.setWindowTitle(QStringLiteral("选择号码"));
    auto* column = new QVBoxLayout(&dialog);
    auto* grid = new QGridLayout;
    std::array<QCheckBox*, 10> digits{};
    for (int d = 0; d < 10; ++d) {
        const char digit = static_cast<char>('0' + d);
        auto* box = new QCheckBox(QString(QChar(digit)), &dialog);
        box->setObjectName(QStringLiteral("chkDigit%1").arg(d));
        // A preset of "5a15" ticks only boxes 1 and 5.
        box->setChecked(preset.find(digit) != std::string_view::npos);
        // Two rows of five: digit d goes to row d / 5 and column d % 5, so 7 lands in row 1,
        // column 2.
        grid->addWidget(box, d / 5, d % 5);
        digits[static_cast<size_t>(d)] = box;
    }
    column->addLayout(grid);
    auto* buttons = new QHBoxLayout;
    QPushButton* ok = namedButton("btnOk", QStringLiteral("确 定"), &dialog);
    QPushButton* cancel = namedButton("btnCancel", QStringLiteral("取 消"), &dialog);
    ok->setDefault(true);
    QObject::connect(ok, &QPushButton::clicked, &dialog, &QDialog::accept);
    QObject::connect(cancel, &QPushButton::clicked, &dialog, &QDialog::reject);
    buttons->addStretch();
    buttons->addWidget(ok);
    buttons->addWidget(cancel);
    column->addLayout(buttons);
    if (dialog.exec() != QDialog::Accepted) return std::nullopt;
    std::string picked;
    for (int d = 0; d < 10; ++d)
        if (digits[static_cast<size_t>(d)]->isChecked()) picked += static_cast<char>('0' + d);
    return picked;
}

}  // namespace cf::ui
