/*
 * The tolerance assistant reuses TfrmFltAssistant's range handling, views and answer, but hides
 * the item chooser and computes each draw's value through its own filter factory. The opener calls
 * setConditions before exec(), so factory_ and names_ are ready when the first showEvent calls
 * makeDrawValue.
 */
#include "ui/assistants/err_assistant_window.h"

#include <QComboBox>
#include <QLabel>

#include "analysis/assistant_tolerance.h"

namespace cf::ui {

TfrmErrAssistant::TfrmErrAssistant(const app::FilterDialogContext& context, QWidget* parent)
    : TfrmFltAssistant(context, parent), factory_(context.programFolder) {
    setObjectName("frmErrAssistant");
    setWindowTitle(QStringLiteral("容错助手"));
}

void TfrmErrAssistant::setConditions(const std::string& filterName, const std::string& conditionLines) {
    // The factory is emptied first, so it holds only this filter.
    factory_.ClearFilters();
    factory_.CreateFilter(filterName);
    names_ = analysis::toleranceConditionNames(filterName, conditionLines);
}

void TfrmErrAssistant::AdjustControls() {
    itemBox()->hide();
    itemLabel()->hide();
}

analysis::DrawValueFn TfrmErrAssistant::makeDrawValue() {
    // The lambda captures the context's dialogs by reference, so the returned DrawValueFn must not
    // outlive the context.
    auto ask = [&dialogs = context().dialogs](const std::string& question) { return dialogs.question(question); };
    return analysis::ToleranceDrawValue(factory_, filterName(), names_, context().indicators, context().programFolder,
                                        ask);
}

}  // namespace cf::ui
