#pragma once
// TfrmDataUpdate: the dialog "开奖数据更新". It picks the date range and the
// keep option, runs app::DrawUpdate with its bars and detail list, and offers
// the game-rule update "彩票玩法更新".

#include <QDialog>

#include "app/draw_update.h"
#include "base/program_folder.h"

class QCheckBox;
class QDateEdit;
class QListWidget;
class QProgressBar;
class QPushButton;
class QSpinBox;
class QTreeWidget;

namespace cf::ui {

class TfrmDataUpdate : public QDialog {
    Q_OBJECT
public:
    TfrmDataUpdate(data::Tdm3D& db, base::TExtIniFile& config, const base::ProgramFolder& folder,
                   app::Dialogs& dialogs, QWidget* parent = nullptr);

    // Writes the keep option back; refused while an update runs.
    void done(int result) override;

protected:
    // Escape and the close box stop a running update instead of leaving it.
    void reject() override;

private:
    QWidget* createRangeTree();
    QWidget* createSettings();
    QWidget* createProgress();
    QWidget* createButtons();

    void pickRange(app::DateRangeEntry entry);
    app::DateRange range() const;
    app::KeepOption keepOption() const;
    void startUpdate();
    void updateGameRules();
    void setRunning(bool running);

    data::Tdm3D& db_;
    base::TExtIniFile& config_;
    const base::ProgramFolder& folder_;
    app::Dialogs& dialogs_;
    data::TKjInfo history_;
    bool running_ = false;
    bool cancelled_ = false;

    QTreeWidget* tvwDateRange_ = nullptr;
    QDateEdit* dtpBegin_ = nullptr;
    QDateEdit* dtpEnd_ = nullptr;
    QCheckBox* chkKeepData_ = nullptr;
    QSpinBox* edtTopData_ = nullptr;
    QProgressBar* prgTotal_ = nullptr;
    QProgressBar* prgDay_ = nullptr;
    QListWidget* lstUpdateInfo_ = nullptr;
    QPushButton* btnUpdate_ = nullptr;
    QPushButton* btnStop_ = nullptr;
    QPushButton* btnGameRule_ = nullptr;
    QPushButton* btnClose_ = nullptr;
};

}  // namespace cf::ui
