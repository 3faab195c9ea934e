/*
 * The replacement dialog builds a tools::DigitReplacement from its controls and hands it, with the
 * working file, to replaceDigitsInFile. The position box index is cast directly to
 * ReplacePosition, so the order of its four items must match that type. The source and target
 * boxes list the digits 0 to 9 and start at 0 and 1. The dialog closes with accept only after a
 * successful rewrite.
 */
#include "ui/chip_code_replace_dialog.h"

#include <QCheckBox>
#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "ui/filter_dialogs/filter_dialog_frame.h"

namespace cf::ui {

namespace {

QComboBox* comboBox(const char* name, const QStringList& items, int current, QWidget* parent) {
    auto* box = new QComboBox(parent);
    box->setObjectName(QString::fromLatin1(name));
    box->addItems(items);
    box->setCurrentIndex(current);
    return box;
}

QStringList digitItems() {
    QStringList digits;
    for (int d = 0; d <= 9; ++d) digits << QString::number(d);
    return digits;
}

// The items are the digits in order, so index 7 gives '7'.
char digitOf(const QComboBox* box) { return static_cast<char>('0' + box->currentIndex()); }

}  // namespace

TfrmChipCodeReplace::TfrmChipCodeReplace(app::Dialogs& dialogs, std::filesystem::path workingFile, int firstRow,
                                         int lastRow, QWidget* parent)
    : QDialog(parent), dialogs_(dialogs), workingFile_(std::move(workingFile)), selected_{firstRow, lastRow} {
    setObjectName(QStringLiteral("frmChipCodeReplace"));
    setWindowTitle(QStringLiteral("投注号码替换"));
    cbxPosition_ = comboBox("cbxPosition", {QStringLiteral("任意位"), QStringLiteral("百位"), QStringLiteral("十位"),
                                            QStringLiteral("个位")}, 0, this);
    cbxSource_ = comboBox("cbxSource", digitItems(), 0, this);
    cbxTarget_ = comboBox("cbxTarget", digitItems(), 1, this);
    rdbAll_ = new QRadioButton(QStringLiteral("替换全部投注结果"), this);
    rdbAll_->setObjectName(QStringLiteral("rdbAll"));
    rdbAll_->setChecked(true);
    rdbSelected_ = new QRadioButton(QStringLiteral("仅替换当前选中的投注结果"), this);
    rdbSelected_->setObjectName(QStringLiteral("rdbSelected"));
    chkDelRepeat_ = new QCheckBox(QStringLiteral("替换后将重复的投注结果删除"), this);
    chkDelRepeat_->setObjectName(QStringLiteral("chkDelRepeat"));
    chkDelRepeat_->setChecked(true);
    auto* ok = namedButton("btnOK", QStringLiteral("确定(&O)"), this);
    auto* cancel = namedButton("btnCancel", QStringLiteral("取消(&C)"), this);
    ok->setDefault(true);

    auto* rule = new QHBoxLayout;
    rule->addWidget(new QLabel(QStringLiteral("将"), this));
    rule->addWidget(cbxPosition_);
    rule->addWidget(new QLabel(QStringLiteral("号码"), this));
    rule->addWidget(cbxSource_);
    rule->addWidget(new QLabel(QStringLiteral("替换为"), this));
    rule->addWidget(cbxTarget_);
    rule->addStretch();
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(ok);
    buttons->addWidget(cancel);
    auto* column = new QVBoxLayout(this);
    column->addLayout(rule);
    column->addWidget(rdbAll_);
    column->addWidget(rdbSelected_);
    column->addWidget(chkDelRepeat_);
    column->addLayout(buttons);

    connect(ok, &QPushButton::clicked, this, &TfrmChipCodeReplace::replace);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
}

tools::DigitReplacement TfrmChipCodeReplace::replacement() const {
    tools::DigitReplacement r;
    r.position = static_cast<tools::ReplacePosition>(cbxPosition_->currentIndex());
    r.from = digitOf(cbxSource_);
    r.to = digitOf(cbxTarget_);
    // The row range is set only for the selected-rows choice; with 替换全部投注结果, r.only keeps its
    // default.
    if (rdbSelected_->isChecked()) r.only = selected_;
    r.dropDuplicates = chkDelRepeat_->isChecked();
    return r;
}

// A file that cannot be read or written is left as it was; the dialog stays
// open so that the user can cancel.
void TfrmChipCodeReplace::replace() {
    const auto status = tools::replaceDigitsInFile(workingFile_, replacement());
    if (!status) {
        dialogs_.error(status.message());
        return;
    }
    accept();
}

}  // namespace cf::ui
