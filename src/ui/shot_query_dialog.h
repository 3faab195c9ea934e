#pragma once
// The hit query window "中奖查询": the bets of the current bet result checked
// against a drawn code, the winners listed, summarised and saved.
// TfrmBaseShotQuery holds the window and its logic; TfrmShotQuery supplies
// the drawn code, the check and the prize templates.

#include <QDialog>

#include <filesystem>
#include <string>
#include <string_view>

#include "analysis/shot_query.h"
#include "app/clock.h"
#include "app/dialogs.h"
#include "app/progress.h"
#include "base/ext_ini_file.h"
#include "data/dm_3d.h"

class QComboBox;
class QLabel;
class QPushButton;
class QTableView;

namespace cf::ui {

class ShotResultModel;
class TfraCodeSelect;

class TfrmBaseShotQuery : public QDialog {
    Q_OBJECT
public:
    ~TfrmBaseShotQuery() override;

    // Closing in any way keeps the drawn code as "LastChip".
    void done(int result) override;

protected:
    // `selectedIssue` is the issue chosen in the main window.
    TfrmBaseShotQuery(data::Tdm3D& db, app::Dialogs& dialogs, base::TExtIniFile& config,
                      std::filesystem::path programFolder, std::string selectedIssue, const app::Clock& clock,
                      app::Progress& progress, QWidget* parent);

    // The four operations a query window supplies.
    virtual std::string drawnCode() const = 0;
    virtual void setDrawnCode(std::string_view code) = 0;
    virtual std::string runCheck() = 0;  // the query's message
    virtual bool buildTemplates() = 0;

    // The creating steps that need the operations; the derived constructor calls it last.
    void initialize();

    data::Tdm3D& db() { return db_; }
    app::Progress& progress() { return progress_; }
    analysis::TArrWinMod& templates() { return templates_; }
    TfraCodeSelect& codeSelect() { return *codeSelect_; }
    const TfraCodeSelect& codeSelect() const { return *codeSelect_; }
    std::filesystem::path betFile() const;

    void showEvent(QShowEvent* event) override;

private:
    QWidget* createCodeRow();
    QWidget* createQueryRow();
    QWidget* createGrid();
    QLayout* createBottomRow();

    void fillIssues();
    std::string initialCode() const;
    void cbxIssueChange();
    void btnComplexInputClick();
    void btnQueryClick();
    void btnSaveClick();
    void DBGrid1TitleClick(int column);
    void reopenResult();

    data::Tdm3D& db_;
    app::Dialogs& dialogs_;
    base::TExtIniFile& config_;
    std::filesystem::path programFolder_;
    std::string selectedIssue_;
    const app::Clock& clock_;
    app::Progress& progress_;
    analysis::TArrWinMod templates_;
    data::ShotResultOrder order_ = data::ShotResultOrder::ChipId;
    bool resultOpen_ = false;
    bool shown_ = false;

    QComboBox* cbxIssue_ = nullptr;
    TfraCodeSelect* codeSelect_ = nullptr;
    QComboBox* cbxFW_ = nullptr;
    QPushButton* btnQuery_ = nullptr;
    QTableView* grid_ = nullptr;
    ShotResultModel* model_ = nullptr;
    QLabel* status_ = nullptr;
};

class TfrmShotQuery : public TfrmBaseShotQuery {
    Q_OBJECT
public:
    TfrmShotQuery(data::Tdm3D& db, app::Dialogs& dialogs, base::TExtIniFile& config,
                  std::filesystem::path programFolder, std::string selectedIssue, const app::Clock& clock,
                  app::Progress& progress, QWidget* parent = nullptr);

protected:
    std::string drawnCode() const override;
    void setDrawnCode(std::string_view code) override;
    std::string runCheck() override;
    bool buildTemplates() override;
};

}  // namespace cf::ui
