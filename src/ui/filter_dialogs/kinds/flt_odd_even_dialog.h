#pragma once
// TfrmFltOddEven: the dialog of 奇偶过滤, and through its thin subclasses of
// 大小过滤 (TfrmFltBigSmall) and 012路过滤 (TfrmFlt012Lu). An item ("类型选择")
// and one class value of it: item ":" value, e.g. 百位数:1. The three differ
// only by the data of their ClassDialogKind.

#include <string_view>
#include <vector>

#include "ui/filter_dialogs/keep_remove_dialog.h"
#include "ui/filter_dialogs/radio_choice_group.h"

class QComboBox;

namespace cf::ui {

struct ClassDialogKind {
    std::string_view filterName;  // its class function gives the values of "全部=>>"
    int helpContext;
    std::vector<std::string_view> items;
    QString choiceTitle;
    std::vector<RadioOption> choices;  // the first is chosen at the start
    // What showing a value that is not offered does.
    RadioChoiceGroup::OtherText otherValue;
    QString note;
};

class TfrmFltOddEven : public TFltSupBaseForm {
    Q_OBJECT
public:
    TfrmFltOddEven(const app::FilterDialogContext& context, QWidget* parent = nullptr);

protected:
    std::optional<filters::BodyFields> conditionFields() override;
    void showConditionFields(const filters::BodyFields& fields) override;

    TfrmFltOddEven(const app::FilterDialogContext& context, const ClassDialogKind& kind, QWidget* parent);

private:
    const ClassDialogKind& kind_;
    QComboBox* cbxType_ = nullptr;
    RadioChoiceGroup* values_ = nullptr;
};

class TfrmFltBigSmall : public TfrmFltOddEven {
    Q_OBJECT
public:
    TfrmFltBigSmall(const app::FilterDialogContext& context, QWidget* parent = nullptr);

protected:
    TfrmFltBigSmall(const app::FilterDialogContext& context, const ClassDialogKind& kind, QWidget* parent);
};

class TfrmFlt012Lu : public TfrmFltBigSmall {
    Q_OBJECT
public:
    TfrmFlt012Lu(const app::FilterDialogContext& context, QWidget* parent = nullptr);
};

}  // namespace cf::ui
