#pragma once
// The program's filter assistants for the editing dialogs, the common
// filter frame and the main window: each opens its window modally over the
// active window and returns the answer. Without a drawn result in the
// history they say so instead of opening an empty chart.

#include "app/filter_dialogs/filter_dialog_context.h"

namespace cf::ui {

// The functions keep a copy of `context`; what it refers to must outlive them.
app::FilterAssistants filterAssistants(const app::FilterDialogContext& context);

}  // namespace cf::ui
