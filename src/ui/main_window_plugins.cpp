// The main window's plug-in tab: the rows' edit button and the manager.

#include "app/online_config.h"
#include "app/plugin_rows.h"
#include "ui/dll_flt_manage_dialog.h"
#include "ui/main_window.h"

namespace cf::ui {

void MainWindow::editPluginRow(app::FilterRow& row) {
    app::PluginEditServices services{
        dialogs_, session_.config(), session_.programFolder(), app::serverBase(session_.config()),
        modalDownload(),
        [this](const app::FilterRow& r) { return session_.rowSettings(r); },
        [this](app::FilterRow& r, const std::string& text) { session_.setRowSettings(r, text); }};
    app::editPluginRow(row, services);
}

// Rows follow the registry when the window is made: changes show at the next start.
void MainWindow::openPluginManager() {
    TfrmDllFltManage dialog(dialogs_, session_.config(), session_.programFolder(), this);
    dialog.exec();
}

}  // namespace cf::ui
