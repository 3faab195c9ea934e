#pragma once
// TFltBaseSupForm: adds the dialog's own tolerance (chkCanErr, "≤本级容错≤"),
// the super tolerance (chkCanSupErr, "≤ 超容错 ≤", shown only where a dialog
// asks for it), and "保存" / "调出" of the dialog's key in a settings file.
// The condition lines themselves belong to the subclasses.

#include <string>
#include <vector>

#include "ui/filter_dialogs/flt_base_form.h"

class QCheckBox;
class QSpinBox;

namespace cf::ui {

class TFltBaseSupForm : public TfrmFltBase {
    Q_OBJECT
public:
    TFltBaseSupForm(const app::FilterDialogContext& context, int helpContext, QWidget* parent = nullptr);

    // Warns when `warn` and max < min; true when the range is usable.
    bool CheckRange(int min, int max, bool warn) const;
    virtual std::vector<std::string> GetConditionLines() const = 0;
    virtual void SetConditionLines(const std::vector<std::string>& lines) = 0;

    void SetSettingsText(const std::string& text) override;
    std::string GetSettingsText() const override;

protected:
    void setSuperToleranceVisible(bool visible);

private:
    QWidget* createToleranceRow();
    void refreshTolerance();
    void saveKey();
    void loadKey();

    QCheckBox* chkCanErr_ = nullptr;
    QSpinBox* edtCanErr1_ = nullptr;
    QSpinBox* edtCanErr2_ = nullptr;
    QWidget* superBox_ = nullptr;
    QCheckBox* chkCanSupErr_ = nullptr;
    QSpinBox* edtCanSupErr1_ = nullptr;
    QSpinBox* edtCanSupErr2_ = nullptr;
};

}  // namespace cf::ui
