// The main window's side of the filter assistants: the context the editing
// dialogs and the assistants read, and the menu item "过滤助手".

#include "ui/main_window.h"

#include "ui/assistants/assistant_openers.h"

namespace cf::ui {

app::FilterDialogContext MainWindow::filterDialogContext() {
    app::FilterDialogContext context{session_.indicators(),
                                     dialogs_,
                                     session_.config(),
                                     session_.programFolder(),
                                     session_.programSettings().userFolder,
                                     db_,
                                     &session_.progress(),
                                     [this](int chart) { openChart(chart); },
                                     [this](int kind) { openStatPages(kind); }};
    context.assistants = filterAssistants(context);
    return context;
}

// The menu's assistant starts on 和数值; what it reads off goes nowhere.
void MainWindow::openFilterAssistant() { filterDialogContext().assistants.range("过滤助手", "和数值", ""); }

}  // namespace cf::ui
