#pragma once
// TfrmFltHisKj: the dialog of 历史开奖. A match kind ("选择项目："), the window
// of recent draws ("期数范围： 前" N "期") and the numbers compared, draw
// results or trial numbers ("号码类型", hidden): "R|" or "S|" kind ":" N.

#include <QString>

#include "ui/filter_dialogs/keep_remove_dialog.h"

class QComboBox;
class QSpinBox;

namespace cf::ui {

class RadioChoiceGroup;

class TfrmFltHisKj : public TFltSupBaseForm {
    Q_OBJECT
public:
    TfrmFltHisKj(const app::FilterDialogContext& context, QWidget* parent = nullptr);

protected:
    std::optional<filters::BodyFields> conditionFields() override;
    void showConditionFields(const filters::BodyFields& fields) override;

private:
    QComboBox* cbxItem_ = nullptr;
    QSpinBox* edtIssue_ = nullptr;
    RadioChoiceGroup* codeType_ = nullptr;
};

}  // namespace cf::ui
