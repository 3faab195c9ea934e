#pragma once
// TfrmErrAssistant ("容错助手"): for each past draw, how many of the dialog's
// conditions the draw fails when each is set to the previous draw's value.
// The filter runs in the window's own factory and context, so the
// program's selected issue and reference result are never touched.

#include <string>
#include <vector>

#include "core/filters/filter_factory.h"
#include "ui/assistants/filter_assistant_window.h"

namespace cf::ui {

class TfrmErrAssistant : public TfrmFltAssistant {
    Q_OBJECT
public:
    TfrmErrAssistant(const app::FilterDialogContext& context, QWidget* parent = nullptr);

    // The filter and the condition names taken from its lines.
    void setConditions(const std::string& filterName, const std::string& conditionLines);
    const std::vector<std::string>& conditionNames() const { return names_; }

protected:
    void AdjustControls() override;
    analysis::DrawValueFn makeDrawValue() override;

private:
    filters::TFilterFactory3D factory_;
    std::vector<std::string> names_;
};

}  // namespace cf::ui
