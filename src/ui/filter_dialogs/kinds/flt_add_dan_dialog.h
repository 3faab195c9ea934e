#pragma once
// TfrmFltAddDan: the dialog of 加胆过滤. "定位选胆": a digit or "*" per
// position ("P:" pattern); "任意位选胆": banker digits in any position
// ("A:" digits), typed or picked with "选胆".

#include "ui/filter_dialogs/keep_remove_dialog.h"

class QLineEdit;

namespace cf::ui {

class CodeBoxes;

class TfrmFltAddDan : public TFltSupBaseForm {
    Q_OBJECT
public:
    TfrmFltAddDan(const app::FilterDialogContext& context, QWidget* parent = nullptr);

protected:
    std::optional<filters::BodyFields> conditionFields() override;
    void showConditionFields(const filters::BodyFields& fields) override;

private:
    void pickBankers();

    QRadioButton* rdbPosition_ = nullptr;
    QRadioButton* rdbAny_ = nullptr;
    CodeBoxes* boxes_ = nullptr;
    QLineEdit* edtDan_ = nullptr;
};

}  // namespace cf::ui
