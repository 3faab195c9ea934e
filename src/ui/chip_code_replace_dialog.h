#pragma once
// TfrmChipCodeReplace "投注号码替换": "将" position "号码" source "替换为"
// target, over every bet or only the selected rows, optionally dropping
// bets the replacement made into bets already there. "确定(&O)" rewrites the
// working bet file and closes with OK; the opener then reloads the bet set.

#include <QDialog>

#include <filesystem>

#include "app/dialogs.h"
#include "tools/replace_digits.h"

class QCheckBox;
class QComboBox;
class QRadioButton;

namespace cf::ui {

class TfrmChipCodeReplace : public QDialog {
    Q_OBJECT
public:
    // `firstRow` and `lastRow`: the selected rows of the result list, from 0.
    TfrmChipCodeReplace(app::Dialogs& dialogs, std::filesystem::path workingFile, int firstRow, int lastRow,
                        QWidget* parent = nullptr);

    // What the controls describe.
    tools::DigitReplacement replacement() const;

private:
    void replace();

    app::Dialogs& dialogs_;
    std::filesystem::path workingFile_;
    tools::LineRange selected_;
    QComboBox* cbxPosition_ = nullptr;
    QComboBox* cbxSource_ = nullptr;
    QComboBox* cbxTarget_ = nullptr;
    QRadioButton* rdbAll_ = nullptr;
    QRadioButton* rdbSelected_ = nullptr;
    QCheckBox* chkDelRepeat_ = nullptr;
};

}  // namespace cf::ui
