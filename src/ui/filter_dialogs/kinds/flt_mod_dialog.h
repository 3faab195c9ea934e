#pragma once
// TfrmFltMod: the dialog of 余数过滤. The dividend item ("①选被除数"), the
// divisor ("②选择除数", 3 to 9) and the remainders ("③选择余数"):
// item "/" divisor ":" remainders. "全部=>>" adds, per divisor and item, the
// reference result's remainder.

#include "ui/filter_dialogs/keep_remove_dialog.h"

class QComboBox;

namespace cf::ui {

class TfraValSel;

class TfrmFltMod : public TFltSupBaseForm {
    Q_OBJECT
public:
    TfrmFltMod(const app::FilterDialogContext& context, QWidget* parent = nullptr);

protected:
    std::optional<filters::BodyFields> conditionFields() override;
    void showConditionFields(const filters::BodyFields& fields) override;

private:
    // The remainders of the divisor, none ticked.
    void rebuildRemainders();
    // The assistant's range of remainders, in a rebuilt list.
    void tickRemainders(const app::AssistantAnswer& answer);

    QComboBox* cbxByDiv_ = nullptr;
    QComboBox* cbxDiv_ = nullptr;
    TfraValSel* remainders_ = nullptr;
};

}  // namespace cf::ui
