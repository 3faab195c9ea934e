#pragma once
// TFltBaseSupForm: adds the dialog's own tolerance (chkCanErr, "≤本级容错≤"),
// the super tolerance (chkCanSupErr, "≤ 超容错 ≤", shown only where a dialog
// asks for it), and "保存" / "调出" of the dialog's key in a settings file.
// The condition lines themselves belong to the subclasses.

#include <string>
#include <vector>

#include "app/filter_dialogs/dialog_settings_text.h"
#include "ui/filter_dialogs/filter_dialog_frame.h"

class QCheckBox;
class QSpinBox;

namespace cf::ui {

class TFltBaseSupForm : public TfrmFltBase {
    Q_OBJECT
public:
    TFltBaseSupForm(const app::FilterDialogContext& context, int helpContext, QWidget* parent = nullptr);

    virtual std::vector<std::string> GetConditionLines() const = 0;
    virtual void SetConditionLines(const std::vector<std::string>& lines) = 0;

    void SetSettingsText(const std::string& text) override;
    std::string GetSettingsText() const override;

protected:
    // A hidden own tolerance writes no "E|" line, whatever a loaded text ticked.
    void setOwnToleranceVisible(bool visible);
    void setSuperToleranceVisible(bool visible);
    // Ticks the own tolerance with the range given.
    void showOwnTolerance(int min, int max);

private:
    // A tick box and its min and max fields.
    struct ToleranceControls {
        QWidget* box = nullptr;
        QCheckBox* tick = nullptr;
        QSpinBox* min = nullptr;
        QSpinBox* max = nullptr;

        app::ToleranceFields fields() const;
        void show(const app::ToleranceFields& fields) const;
    };
    ToleranceControls createTolerance(const QString& kind, const QString& label, QWidget* parent);
    QWidget* createToleranceRow();
    void refreshTolerance();
    // Ticked and shown.
    bool ownTicked() const;
    void saveKey();
    void loadKey();

    ToleranceControls own_;
    ToleranceControls super_;
};

}  // namespace cf::ui
