#pragma once
// TfrmFltScale: the dialog of 比例过滤. The item ("过滤项目：", stored as its
// key), the ratio ("过滤比例：") and a description of the item's three digit
// sets (lblCaption): key "|" ratio, e.g. DZX|1：1：1.

#include "ui/filter_dialogs/keep_remove_dialog.h"

class QComboBox;
class QLabel;
class QListWidget;

namespace cf::ui {

class TfrmFltScale : public TFltSupBaseForm {
    Q_OBJECT
public:
    TfrmFltScale(const app::FilterDialogContext& context, QWidget* parent = nullptr);

protected:
    std::optional<filters::BodyFields> conditionFields() override;
    void showConditionFields(const filters::BodyFields& fields) override;

private:
    void describeItem();

    QComboBox* cbxItem_ = nullptr;
    QListWidget* lstScale_ = nullptr;
    QLabel* lblCaption_ = nullptr;
};

}  // namespace cf::ui
