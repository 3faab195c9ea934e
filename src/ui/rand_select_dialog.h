#pragma once
// TfrmRandSelect: the dialog "随机选注". "开始选注" keeps a subset of the
// working bet result "~CurTZ.3d" and writes it back; betResultChanged() tells
// the caller to reload its bet result from that file. The settings live in
// the configuration section "frmRandSelect", read at creation and written
// when the dialog closes.

#include <QDialog>

#include "app/dialogs.h"
#include "base/ext_ini_file.h"
#include "base/program_folder.h"
#include "core/bets/digit_selection.h"
#include "tools/rand_select.h"

class QLineEdit;
class QRadioButton;

namespace cf::ui {

inline constexpr int kRandSelectHelpPage = 504;

class TfrmRandSelect : public QDialog {
    Q_OBJECT
public:
    TfrmRandSelect(app::Dialogs& dialogs, base::TExtIniFile& config, const base::ProgramFolder& folder,
                   bets::RandomInt random, QWidget* parent = nullptr);

    tools::RandSelectSettings settings() const;

    // Closing in any way writes the settings.
    void done(int result) override;

signals:
    // The working bet result file was rewritten.
    void betResultChanged();

private:
    void readSettings();
    void writeSettings();
    void start();

    app::Dialogs& dialogs_;
    base::TExtIniFile& config_;
    const base::ProgramFolder& folder_;
    bets::RandomInt random_;

    QRadioButton* rdbMoneyLimit_ = nullptr;
    QRadioButton* rdbMoneyNoLimit_ = nullptr;
    QLineEdit* edtMoney1_ = nullptr;
    QRadioButton* rdbAll_ = nullptr;
    QRadioButton* rdbJiShu_ = nullptr;
    QRadioButton* rdbOuShu_ = nullptr;
    QRadioButton* rdbEquality_ = nullptr;
};

}  // namespace cf::ui
