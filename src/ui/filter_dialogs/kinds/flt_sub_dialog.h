#pragma once
// TfrmFltSub: the dialog of 差值组合. The positions taken ("号码选择(&c)"),
// the order of subtraction ("相减顺序") and the differences allowed:
// "LR/" or "RL/", mask, ":SUB=", differences.
// TfrmFltSumEnd: the same dialog for 合值组合, without the order, with the
// sums 0 to 9: mask ":SumEnd=" sums.

#include <string>
#include <string_view>
#include <vector>

#include "ui/filter_dialogs/assistant_button.h"
#include "ui/filter_dialogs/keep_remove_dialog.h"

class QRadioButton;

namespace cf::ui {

class PositionMask;

class TfraValSel;

// What sets the two kinds apart.
struct MaskDialogKind {
    std::string_view kind;
    int helpContext = 0;
    bool directions = false;          // "相减顺序" shown, "LR/"/"RL/" written
    QStringList notes;                // above the values
    std::vector<std::string> values;  // in list order
    std::string word;                 // between ":" and "="
    std::vector<std::string> (*allLines)(std::string_view referenceResult) = nullptr;
};

class TfrmFltSub : public TFltSupBaseForm {
    Q_OBJECT
public:
    TfrmFltSub(const app::FilterDialogContext& context, QWidget* parent = nullptr);

protected:
    std::optional<filters::BodyFields> conditionFields() override;
    void showConditionFields(const filters::BodyFields& fields) override;

    TfrmFltSub(const app::FilterDialogContext& context, const MaskDialogKind& kind, QWidget* parent);

private:
    void addDirections();
    void addValues();
    std::string directionAndMask() const;
    std::optional<RangeQuestion> assistantQuestion() const;

    MaskDialogKind kind_;
    PositionMask* positions_ = nullptr;
    QRadioButton* rdbLeftRight_ = nullptr;
    QRadioButton* rdbRightLeft_ = nullptr;
    TfraValSel* values_ = nullptr;
};

class TfrmFltSumEnd : public TfrmFltSub {
    Q_OBJECT
public:
    TfrmFltSumEnd(const app::FilterDialogContext& context, QWidget* parent = nullptr);
};

}  // namespace cf::ui
