#pragma once
// TfrmStatParamSet ("参数设置"): the assistants' default range length and the
// trend chart's line width, line colour and background. "确定(&O)" writes the
// four keys of section "SYSTEM".

#include <QDialog>

#include "app/assistant_settings.h"
#include "app/dialogs.h"
#include "base/ext_ini_file.h"

class QSpinBox;

namespace cf::ui {

class TfrmStatParamSet : public QDialog {
    Q_OBJECT
public:
    TfrmStatParamSet(base::TExtIniFile& config, app::Dialogs& dialogs, QWidget* parent = nullptr);

    // The values as the dialog shows them.
    app::AssistantSettings settings() const;

protected:
    void accept() override;

private:
    base::TExtIniFile& config_;
    app::Dialogs& dialogs_;
    app::AssistantSettings settings_;
    QSpinBox* edtIssue_ = nullptr;
    QSpinBox* edtLineWidth_ = nullptr;
};

}  // namespace cf::ui
