#pragma once
// TfrmDataUpdate: the dialog "开奖数据更新". It picks the date range and the
// keep option, runs app::DrawUpdate with its bars and detail list, and offers
// the game-rule update "彩票玩法更新". Both fetch on a worker thread, so the
// window stays responsive and "停止更新" ends them at once.

#include <QDialog>

#include <memory>

#include "app/clock.h"
#include "app/draw_update.h"
#include "app/game_rule_update.h"
#include "base/program_folder.h"
#include "ui/qt_poster.h"

class QCheckBox;
class QDateEdit;
class QListWidget;
class QProgressBar;
class QPushButton;
class QSpinBox;
class QTreeWidget;

namespace cf::ui {

class TfrmDownLoad;

class TfrmDataUpdate : public QDialog {
    Q_OBJECT
public:
    // `clock` gives today for the dates.
    TfrmDataUpdate(data::Tdm3D& db, base::TExtIniFile& config, const base::ProgramFolder& folder,
                   app::Dialogs& dialogs, const app::Clock& clock, QWidget* parent = nullptr);

    // Writes the keep option back; refused while an update runs.
    void done(int result) override;

protected:
    // Escape and the close box stop a running update and close the window
    // once it has ended.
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
    void stop();
    void ended();
    void setRunning(bool running);

    data::Tdm3D& db_;
    base::TExtIniFile& config_;
    app::Dialogs& dialogs_;
    const app::Clock& clock_;
    data::TKjInfo history_;
    bool running_ = false;
    bool closeWhenEnded_ = false;
    // Before the workflows: queued calls stay deliverable until their workers end.
    QtPoster poster_;
    std::unique_ptr<app::Progress> totalBar_;
    std::unique_ptr<app::Progress> dayBar_;
    app::DrawUpdate update_;
    app::GameRuleUpdate gameRules_;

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
    TfrmDownLoad* frmDownLoad_ = nullptr;
};

}  // namespace cf::ui
