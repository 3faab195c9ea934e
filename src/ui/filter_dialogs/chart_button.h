#pragma once
// The chart button of a filter dialog ("图形走势"): opens the trend chart
// view on the chart of the dialog's filter. Disabled when the dialog was
// opened without the chart view.

#include <QPushButton>

#include "app/filter_dialogs/filter_dialog_context.h"

namespace cf::ui {

QPushButton* chartButton(const app::FilterDialogContext& context, int chartId, const QString& text, QWidget* parent);

}  // namespace cf::ui
