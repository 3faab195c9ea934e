#pragma once
// TfrmFltAssistant ("衡码星过滤助手"): replays one quantity over a range of
// past draws as a trend line, a histogram or a table page, with minimum,
// maximum and average, and hands "item:min~max" back to the opener. The
// tolerance and media assistants and the history miss statistics derive
// from it and override the hooks below.

#include <QDialog>

#include <string>
#include <vector>

#include "analysis/assistant_range.h"
#include "analysis/assistant_table.h"
#include "analysis/assistant_walk.h"
#include "app/assistant_settings.h"
#include "app/filter_dialogs/filter_dialog_context.h"

class QButtonGroup;
class QComboBox;
class QLabel;
class QPushButton;
class QTableWidget;
class QTextBrowser;
class QVBoxLayout;

namespace cf::ui {

class AssistantChart;

class TfrmFltAssistant : public QDialog {
    Q_OBJECT
public:
    enum View { TrendView = 0, HistogramView = 1, TableView = 2 };

    TfrmFltAssistant(const app::FilterDialogContext& context, QWidget* parent = nullptr);

    // Setup and ShowTitle: the texts the opener gives.
    void Setup(const std::string& filterName, const std::string& item, const std::string& message);
    // After the window closed: "item:min~max" when the user left with "返回设置".
    const std::string& answer() const { return answer_; }

    const analysis::AssistantStats& stats() const { return stats_; }
    const analysis::AssistantRange& range() const { return range_; }
    const std::string& item() const { return item_; }
    int view() const { return view_; }
    void setView(int view);
    // The range keys F12, F11, F9 and F10.
    void narrow();
    void widen();
    void shiftNewer();
    void shiftOlder();
    void Refresh();

protected:
    void showEvent(QShowEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

    virtual void ShowTitle(const std::string& filterName, const std::string& item, const std::string& message);
    virtual void DrawTrend();
    virtual void DrawHistogram();
    virtual void ShowTable();
    virtual void AdjustControls() {}
    virtual analysis::AssistantTable BuildTableRows();
    virtual int DefaultView() const { return TrendView; }
    // The quantity of one walk; a fresh one per walk, as it may keep state.
    virtual analysis::DrawValueFn makeDrawValue();

    const app::FilterDialogContext& context() const { return context_; }
    std::span<const number::Draw> history() const { return context_.indicators.history; }
    const std::string& filterName() const { return filterName_; }
    void setStats(analysis::AssistantStats stats) { stats_ = std::move(stats); }
    AssistantChart* chart() const { return chart_; }
    QComboBox* itemBox() const { return cbbItem_; }
    QLabel* itemLabel() const { return lblItem_; }
    QPushButton* histogramButton() const { return btnHistogram_; }
    // The column left of the chart, for a subclass's own controls.
    QVBoxLayout* sideColumn() const { return side_; }
    // For a window without minimum, maximum and average of its own.
    void hideStatistics();

    // The walk of the range and tolerance assistants with this window's quantity.
    std::vector<analysis::AssistantPoint> walk(bool seedQ);

private:
    void buildControls();
    QWidget* buildBottomBar();
    void fillRangeBoxes();
    void showRange();
    void onRangeBox(bool upper);
    bool checkRange();
    void readGrid();
    void setPositions(analysis::RangePositions positions);
    int lastPosition() const;
    void onItemChosen();
    void showStatsLabels();
    void returnAnswer();
    void saveChart();
    void printChart();
    void openSettings();

    const app::FilterDialogContext& context_;
    app::AssistantSettings settings_;
    std::string filterName_;
    std::string item_;
    std::string message_;
    std::string answer_;
    analysis::AssistantStats stats_;
    analysis::Histogram counts_{};
    analysis::AssistantRange range_;
    int view_ = TrendView;
    bool shown_ = false;

    QLabel* lblFilter_ = nullptr;
    QLabel* lblMessage_ = nullptr;
    QComboBox* cbxIssueMin_ = nullptr;
    QComboBox* cbxIssueMax_ = nullptr;
    QComboBox* cbbItem_ = nullptr;
    QLabel* lblItem_ = nullptr;
    QTableWidget* grid_ = nullptr;
    QVBoxLayout* side_ = nullptr;
    AssistantChart* chart_ = nullptr;
    QTextBrowser* WebStat_ = nullptr;
    QButtonGroup* views_ = nullptr;
    QPushButton* btnHistogram_ = nullptr;
    QLabel* lblMin_ = nullptr;
    QLabel* lblMax_ = nullptr;
    QLabel* lblAvg_ = nullptr;
};

}  // namespace cf::ui
