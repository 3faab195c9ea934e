#pragma once
// TfrmCodeStatSet ("参数设置"): the trend chart's settings: the ten group
// colours, the draws charted on loading, the three line colours and whether
// balls are joined by lines. "确定(&O)" writes every key.

#include <QDialog>

#include <array>

#include "app/chart_settings.h"
#include "app/dialogs.h"
#include "base/ext_ini_file.h"

class QCheckBox;
class QPushButton;
class QSpinBox;

namespace cf::ui {

class TfrmCodeStatSet : public QDialog {
    Q_OBJECT
public:
    TfrmCodeStatSet(base::TExtIniFile& config, app::Dialogs& dialogs, QWidget* parent = nullptr);

    // The values as the dialog shows them.
    app::ChartSettings settings() const;

protected:
    void accept() override;

private:
    base::TExtIniFile& config_;
    app::Dialogs& dialogs_;
    app::ChartSettings settings_;
    QSpinBox* edtIssue_ = nullptr;
    QCheckBox* chkLinkLine_ = nullptr;
};

}  // namespace cf::ui
