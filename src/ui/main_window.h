#pragma once
// TfrmMainBase: the main window, arranged as the three numbered steps. It
// shows the session's state and forwards every command to it.

#include <QMainWindow>
#include <QPointer>

#include <map>
#include <memory>

#include "app/dialogs.h"
#include "app/download_on_demand.h"
#include "app/filter_dialogs/filter_dialog_context.h"
#include "app/hot_links.h"
#include "app/main_session.h"
#include "app/update_check.h"
#include "app/validation_lines.h"

class QAction;
class QComboBox;
class QDialog;
class QCheckBox;
class QGroupBox;
class QLabel;
class QMenu;
class QProgressBar;
class QTabWidget;
class QTimer;

namespace cf::app {
struct PrintHeader;
}

namespace cf::data {
class Tdm3D;
}

namespace cf::ui {

class BetListView;
struct OnlineServices;
class TAdImage;
class TfrmMsnTip;
class TfrmBroadcast;
class LinksPanel;
class FilterRowsPage;
class TfraChipCode;
class TfrmCommFlt;
class TfrmQueryStat;
class TfrmStatAnalyse;

class MainWindow : public QMainWindow, public app::BetSetView {
    Q_OBJECT
public:
    MainWindow(const QString& caption, app::MainSession& session, app::Dialogs& dialogs, QWidget* parent = nullptr);
    ~MainWindow() override;

    QGroupBox* betStep() const { return betStep_; }
    QGroupBox* filterStep() const { return filterStep_; }
    QGroupBox* resultStep() const { return resultStep_; }
    TfraChipCode* selector() const { return selector_; }
    TfrmCommFlt* commonFilter() const { return common_; }
    BetListView* betList() const { return list_; }
    // The command of that menu text ("投注", "过滤", "过滤恢复", ...).
    QAction* command(const QString& text) const;

    // The draw database of "数据维护", "开奖数据更新" and "中奖查询"; without it they stay disabled.
    void setDrawDatabase(data::Tdm3D* db);

    // The trend chart view on a chart: one window, made on first use.
    void openChart(int id);

    // Redraws everything from the session.
    void refreshAll();

    // The list, counts and status while the session's commands run.
    void showBetSet() override;
    void showStatus(std::string_view text) override;

protected:
    void closeEvent(QCloseEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    QAction* addCommand(QMenu* menu, const QString& text, const QKeySequence& key, std::function<void()> work);
    QAction* addInert(QMenu* menu, const QString& text);
    void buildMenus();
    void buildToolBar();
    QMenu* betMenu();
    QMenu* filterMenu();
    QMenu* resultMenu();
    QGroupBox* buildBetStep();
    QGroupBox* buildFilterStep();
    QGroupBox* buildResultStep();
    void buildStatusBar();

    void refreshIssues();
    void refreshStepOne();
    void refreshFilters();
    void refreshList();
    void onTick();
    // Runs a command that may change the bet set, then redraws the list.
    void listCommand(const std::function<bool()>& work);
    void editRow(app::FilterRow& row);
    void editPluginRow(app::FilterRow& row);
    void openPluginManager();
    // What the editing dialogs and the filter assistants read of the session.
    app::FilterDialogContext filterDialogContext();
    void openFilterAssistant();
    // The bet tools; each leaves the bet set in the working file.
    void openRecommendation();
    void openMergeBets();
    void openRandomSelection();
    void openCheck27();
    void openAbsoluteKeep();
    void openAddCodes();
    void openReplaceDigits();
    void openResultAnalysis();
    void reloadBetResult();
    void openBatchFilter();
    void openFilteredOut();
    void openCalculator();
    void openHelp();
    void openSettings();
    void openNotepad();
    void openCalculatorProgram();
    void openDrawDialog(QDialog& dialog);
    void openValidation(app::ValidateMode mode);
    void openShotQuery();
    void openQueryStats();
    void openStatPages(int kind);
    // "打印": the print dialog on the bet result.
    void openPrint();
    app::PrintHeader printHeader() const;

    // The online services, started when the window is first shown.
    void addAdvertisement();
    void startOnlineServices();
    void fetchMessages();
    void fetchBroadcast();
    app::DownloadFile modalDownload();
    // Shows the status bar's progress while a request started runs.
    void followOnlineWork(bool started);
    void checkForUpdate(app::UpdateCheckKind kind);
    void showUpdateAnswer(const app::UpdateAnswer& answer);
    void runUpdate(const std::string& updateUrl);

    app::MainSession& session_;
    app::Dialogs& dialogs_;
    data::Tdm3D* db_ = nullptr;
    std::map<QString, QAction*> commands_;
    QMenu* betMenu_ = nullptr;
    QMenu* filterMenu_ = nullptr;
    QMenu* resultMenu_ = nullptr;

    QGroupBox* betStep_ = nullptr;
    QGroupBox* filterStep_ = nullptr;
    QGroupBox* resultStep_ = nullptr;
    TfraChipCode* selector_ = nullptr;
    QComboBox* issueBox_ = nullptr;
    QLabel* countdown_ = nullptr;
    QLabel* betCount_ = nullptr;
    QLabel* betAmount_ = nullptr;
    QLabel* playType_ = nullptr;
    TfrmCommFlt* common_ = nullptr;
    std::vector<FilterRowsPage*> rowPages_;
    QCheckBox* totalOn_ = nullptr;
    QComboBox* totalMin_ = nullptr;
    QComboBox* totalMax_ = nullptr;
    BetListView* list_ = nullptr;
    QLabel* listCount_ = nullptr;
    QLabel* statusText_ = nullptr;
    QLabel* dataPane_ = nullptr;
    QProgressBar* onlineProgress_ = nullptr;  // moves while an online request runs
    QTimer* onlineWatch_ = nullptr;
    LinksPanel* linksPanel_ = nullptr;
    app::HotLinks hotLinks_;
    QLabel* clock_ = nullptr;
    QTimer* timer_ = nullptr;
    bool closing_ = false;
    TfrmQueryStat* queryStats_ = nullptr;
    TfrmStatAnalyse* charts_ = nullptr;
    TAdImage* adImage_ = nullptr;
    QPointer<TfrmMsnTip> tipWindow_;  // one at a time
    QPointer<TfrmBroadcast> broadcast_;  // "frmBroadcast": one, reused
    std::unique_ptr<OnlineServices> online_;
};

}  // namespace cf::ui
