#pragma once
// TfrmHisMissStat ("历史遗漏统计"): the runs of past draws the whole filter
// would have removed, as a table (on opening) or a trend of the run lengths.
// Double-clicking a condition counts that condition alone.

#include <string>

#include "analysis/assistant_miss.h"
#include "core/filters/filter_factory.h"
#include "ui/assistants/filter_assistant_window.h"

class QListWidget;
class QListWidgetItem;

namespace cf::ui {

class TfrmHisMissStat : public TfrmFltAssistant {
    Q_OBJECT
public:
    TfrmHisMissStat(const app::FilterDialogContext& context, QWidget* parent = nullptr);

    // Builds the filter of the settings text and lists its conditions; shows
    // "过滤条件设置错误，请重新输入过滤条件！" and fails when it does not prepare.
    bool setFilter(const std::string& filterName, const std::string& settings);
    const analysis::MissStats& missStats() const { return miss_; }

protected:
    void AdjustControls() override;
    void DrawTrend() override;
    analysis::AssistantTable BuildTableRows() override;
    int DefaultView() const override { return TableView; }

private:
    void buildFields();
    void countSingle(QListWidgetItem* line);
    void countRuns(analysis::MissView view);

    filters::TFilterFactory3D factory_;
    std::string settings_;
    analysis::MissStats miss_;
    QListWidget* lstCondition_ = nullptr;
    QLabel* lblTolerance_ = nullptr;
    QLabel* lblFields_[6] = {};
};

}  // namespace cf::ui
