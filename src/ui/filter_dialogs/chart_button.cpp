/*
 * Makes the chart button, enabled only when the context can open charts; the click calls a copy of
 * that function with the dialog's chart id, so the context need not outlive the button.
 */
#include "ui/filter_dialogs/chart_button.h"

#include "ui/filter_dialogs/filter_dialog_frame.h"

namespace cf::ui {

QPushButton* chartButton(const app::FilterDialogContext& context, int chartId, const QString& text, QWidget* parent) {
    QPushButton* button = namedButton("btnChart", text, parent);
    button->setEnabled(static_cast<bool>(context.openChart));
    QObject::connect(button, &QPushButton::clicked, button,
                     [open = context.openChart, chartId] { if (open) open(chartId); });
    return button;
}

}  // namespace cf::ui
