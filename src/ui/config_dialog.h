#pragma once
// TfrmConfig: the settings dialog "系统设置" with its pages " 常规 ",
// "投注设置" and "网络设置". It shows app::ConfigForm and hands "应 用" to
// app::applyConfigForm.

#include <QDialog>

#include <memory>

#include "app/config_settings.h"
#include "app/dialogs.h"

class QCheckBox;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QSpinBox;

namespace cf::ui {

class TfrmConfig : public QDialog {
    Q_OBJECT
public:
    // `current` are the main window's program-wide values; `dialogs` shows
    // the messages and the folder picker: Qt's when null.
    TfrmConfig(base::TExtIniFile& config, const base::ProgramFolder& folder, app::ProgramSettings current,
               QWidget* parent = nullptr, app::Dialogs* dialogs = nullptr);
    ~TfrmConfig() override;

    // The program-wide values as last applied (as given when never applied).
    const app::ProgramSettings& settings() const { return settings_; }

signals:
    // After every successful "应 用" or "确 定".
    void applied(const cf::app::ProgramSettings& settings);

private:
    QWidget* createGeneralPage();
    QWidget* createBetPage();
    QWidget* createNetworkPage();
    QWidget* createButtons();

    void showForm(const app::ConfigForm& form);
    app::ConfigForm form() const;
    app::ProxyChoice proxyChoice() const;
    void rdbUseProxyClick();  // enables the proxy fields
    void btnSelPathClick();
    void btnFBSSetClick();
    bool apply();

    base::TExtIniFile& config_;
    const base::ProgramFolder& folder_;
    app::ProgramSettings settings_;
    std::unique_ptr<app::Dialogs> ownDialogs_;
    app::Dialogs* dialogs_ = nullptr;

    QSpinBox* edtIssue_ = nullptr;
    QCheckBox* chkAutoUpdateInfo_ = nullptr;
    QLineEdit* edtPath_ = nullptr;
    QCheckBox* chkAutoShowFilter_ = nullptr;
    QCheckBox* chkChipInfo_ = nullptr;
    QCheckBox* chkLoadChip_ = nullptr;
    QRadioButton* rdbUseProxy_ = nullptr;
    QRadioButton* rdbUseSysProxy_ = nullptr;
    QRadioButton* rdbNotUseProxy_ = nullptr;
    QLineEdit* edtProxyIP_ = nullptr;
    QLineEdit* edtProxyPort_ = nullptr;
    QLineEdit* edtServerBase_ = nullptr;
    QLineEdit* edtCalculatorCommand_ = nullptr;
};

}  // namespace cf::ui
