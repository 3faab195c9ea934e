#pragma once
// The main window's state and behaviour without widgets: the bet settings
// and set, the filter panel, the day's issues with the selected issue and
// its reference result, and every command the window offers. The window
// only shows this state and forwards the user's actions.

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/bet_command.h"
#include "app/bet_file_commands.h"
#include "app/clock.h"
#include "app/config_settings.h"
#include "app/dialogs.h"
#include "app/draw_history_view.h"
#include "app/file_chooser.h"
#include "app/filter_panel.h"
#include "app/filter_run.h"
#include "app/issue_calendar.h"
#include "app/plan_commands.h"
#include "app/progress.h"
#include "app/result_list_commands.h"
#include "base/ext_ini_file.h"
#include "base/program_folder.h"
#include "core/bets/chip_in.h"
#include "core/bets/undo_list.h"
#include "core/filters/filter_factory.h"
#include "core/number/indicator_context.h"

namespace cf::app {

inline constexpr std::string_view kTempPlanName = "~Temp.3dp";
inline constexpr std::string_view kCloseQuestion = "真的要退出系统吗?";
inline constexpr std::string_view kNoDrawsYet = "尚无开奖数据，请先更新开奖数据";

struct SessionServices {
    const base::ProgramFolder& folder;
    base::TExtIniFile& config;
    Dialogs& dialogs;
    Progress& progress;
    DrawHistoryView& history;
    const Clock& clock;
};

class MainSession {
public:
    explicit MainSession(SessionServices services, std::string gameName = "时时彩");
    // The window and the running commands hold on to the session and its parts.
    MainSession(const MainSession&) = delete;
    MainSession& operator=(const MainSession&) = delete;

    // Showing the window: options, the last plan, the day's issues, the history.
    void start();

    // Step ①: what the three selectors show.
    bets::Selections selections;
    bets::TChipIn& chip() { return chip_; }
    const bets::TChipIn& chip() const { return chip_; }
    FilterPanel& panel() { return panel_; }
    ResultListCommands& list() { return list_; }

    // The issue box.
    const std::vector<DayIssue>& issues() const { return issues_; }
    std::optional<size_t> selectedIssueIndex() const { return selectedIndex_; }
    std::string issueBoxText() const;
    // At start, on "刷新" and when the countdown passes the close time.
    void selectCurrentIssue();
    // The user picks an issue; the countdown keeps its close time.
    void pickIssue(size_t index);
    // The countdown text; selects the next issue once the close has passed.
    std::string tick();
    const number::IndicatorContext& indicators() const { return indicators_; }
    // After the draws changed: the history and the selected issue's reference result.
    void reloadHistory();
    std::string dataPaneText() const;

    // An advanced row's settings as its editor shows them, and the edited
    // text back into the row (long texts go to their ".mod" file).
    std::string rowSettings(const FilterRow& row) const { return factory_.ResolveSettingsText(row.text); }
    void setRowSettings(FilterRow& row, const std::string& text) { row.text = factory_.StoreSettingsText(text, row.name); }

    // The window that shows the bet set; until one is set, nothing is shown.
    void setView(BetSetView& view) { view_ = &view; }

    // "投注 >>": true when a bet set was made.
    bool bet();
    // "过滤 >>".
    FilterRunResult filter();
    // The filters of a validation: the ticked filters of the panel, in the
    // factory the filtering run uses. Throws like building them for a run.
    filters::TFilterFactory3D& validationFilters();
    // The filters of the last run, as the filtered-out view lists them.
    const filters::TFilterFactory3D& factory() const { return factory_; }
    // The codes the bet settings generate; all 1000 when a position has no digit.
    bets::CodeList betSettingsCodes() const;
    bool undoEnabled() const { return undo_.enabled(); }

    // File commands of the window.
    void saveBetResult();
    void sendBetResultTo();
    bool loadBetResult();
    void saveBetSettings();
    bool loadBetSettings();
    void savePlan();
    bool loadPlan();
    void saveFilterSettings();
    bool loadFilterSettings();
    // "全部清除": after the question, resets the bet settings and the set.
    bool clearAll();

    // "退出系统": asks, then stores the plan and removes the working files.
    bool confirmClose();
    void close();

    const base::ProgramFolder& folder() const { return services_.folder; }
    const std::string& gameName() const { return gameName_; }
    const std::filesystem::path& programFolder() const { return services_.folder.root(); }
    base::TExtIniFile& config() { return services_.config; }
    const Clock& clock() const { return services_.clock; }
    Progress& progress() { return services_.progress; }
    // The values read at start and changed by the settings dialog.
    const ProgramSettings& programSettings() const { return settings_; }
    void setProgramSettings(const ProgramSettings& settings);

private:
    BetRequest stepOne() const;
    PlanContext planContext();
    BetFileContext betFileContext();
    void afterSettingsLoaded();
    void setSelectedIssue(const std::string& stored);
    void loadHistory();

    SessionServices services_;
    BetSetView* view_ = &BetSetView::none();
    std::string gameName_;
    bets::WorkingFiles files_;
    bets::TChipIn chip_;
    bets::TUnDoList undo_;
    filters::TFilterFactory3D factory_;
    FilterPanel panel_;
    FileChooser chooser_;
    ResultListCommands list_;
    number::IndicatorContext indicators_;

    std::vector<DayIssue> issues_;
    std::optional<size_t> selectedIndex_;
    std::optional<base::DateTime> countdownClose_;

    ProgramSettings settings_;
};

}  // namespace cf::app
