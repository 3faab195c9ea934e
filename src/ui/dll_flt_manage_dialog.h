#pragma once
// TfrmDllFltManage ("过滤插件管理器"): registers, orders and removes filter
// plug-ins. The grid sgrdDllFlt shows name, version and maker; the edit
// edtDllFilename the selected row's full library path and, for a row added
// now, its SHA-256.

#include <QDialog>

#include "app/plugin_manager.h"

class QLineEdit;
class QTableWidget;

namespace cf::ui {

class TfrmDllFltManage : public QDialog {
    Q_OBJECT
public:
    TfrmDllFltManage(app::Dialogs& dialogs, base::TExtIniFile& config, const std::filesystem::path& programFolder,
                     QWidget* parent = nullptr);

private:
    void refresh();
    void accept() override;

    app::Dialogs& dialogs_;
    app::PluginManager manager_;
    QTableWidget* grid_;
    QLineEdit* file_;
    QLineEdit* digest_;
};

}  // namespace cf::ui
