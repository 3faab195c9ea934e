/*
 * Fills the history miss statistics window. The constructor adds a condition list, a tolerance
 * label and six labelled fields to the base window's side column. setFilter builds the whole
 * filter into factory_ and lists its conditions. The base hooks DrawTrend and BuildTableRows each
 * recount runs through countRuns before drawing, so every view reflects whatever filter factory_
 * holds at that moment. Double-clicking a condition rebuilds factory_ from that line alone, and
 * later views count with it until setFilter runs again.
 */
#include "ui/assistants/his_miss_stat_window.h"

#include <QComboBox>
#include <QFormLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

#include "ui/assistants/assistant_chart.h"
#include "ui/qt_text.h"

namespace cf::ui {

namespace {

// The order matches lblFields_: setFilter fills index 0, and countRuns fills 1 to 5 as counted
// draws, run count, minimum, maximum and current miss.
constexpr const char* kFieldTitles[] = {"过滤条件名称：", "统计期数：", "出现次数：",
                                        "最小遗漏：",     "最大遗漏：", "当前遗漏："};

}  // namespace

TfrmHisMissStat::TfrmHisMissStat(const app::FilterDialogContext& context, QWidget* parent)
    : TfrmFltAssistant(context, parent), factory_(context.programFolder) {
    setObjectName("frmHisMissStat");
    setWindowTitle(QStringLiteral("历史遗漏统计"));
    buildFields();
}

void TfrmHisMissStat::buildFields() {
    lstCondition_ = new QListWidget(this);
    lstCondition_->setObjectName("lstCondition");
    lblTolerance_ = new QLabel(this);
    lblTolerance_->setObjectName("lblTolerance");
    auto* fields = new QFormLayout;
    // Six rows, one per title; lblFields_ has six slots, so the title array and this bound must
    // stay the same length.
    for (int i = 0; i < 6; ++i) {
        lblFields_[i] = new QLabel(this);
        lblFields_[i]->setObjectName(QStringLiteral("lblField%1").arg(i));
        fields->addRow(QString::fromUtf8(kFieldTitles[i]), lblFields_[i]);
    }
    // Inserting at 0, 1 and 2 puts the list, tolerance and fields above the base window's own side
    // controls; stretch 1 lets the list take the spare height.
    sideColumn()->insertWidget(0, lstCondition_, 1);
    sideColumn()->insertWidget(1, lblTolerance_);
    sideColumn()->insertLayout(2, fields);
    connect(lstCondition_, &QListWidget::itemDoubleClicked, this, &TfrmHisMissStat::countSingle);
}

// settings_ is stored before the build, so it holds the text even when the build fails. On failure
// the list and labels keep their previous contents.
bool TfrmHisMissStat::setFilter(const std::string& filterName, const std::string& settings) {
    settings_ = settings;
    if (!analysis::buildMissFilter(factory_, filterName, settings, context().indicators, context().programFolder)) {
        context().dialogs.captionedInformation(analysis::kMissStatsFilterInvalid, "系统提示");
        return false;
    }
    const std::string tolerance = analysis::ownToleranceText(factory_);
    lblTolerance_->setText(qs(tolerance));
    lstCondition_->clear();
    // The flag tells missConditionLines whether the filter carries a tolerance of its own, judged
    // by the tolerance text differing from kMissStatsNoTolerance.
    for (const std::string& line : analysis::missConditionLines(settings, tolerance != analysis::kMissStatsNoTolerance))
        lstCondition_->addItem(qs(line));
    lblFields_[0]->setText(qs(filterName));
    return true;
}

// With the item box, histogram button and statistics hidden, only the trend and table views
// remain; the item label shows the double-click hint.
void TfrmHisMissStat::AdjustControls() {
    itemBox()->hide();
    itemLabel()->setText(QStringLiteral("(双击左面可进行单个条件统计)"));
    histogramButton()->hide();
    hideStatistics();
}

// The chosen line is built as a settings text on its own, still under the whole filter's name; a
// failed build shows the message and skips the refresh.
void TfrmHisMissStat::countSingle(QListWidgetItem* line) {
    const std::string single = utf8(line->text());
    if (!analysis::buildMissFilter(factory_, filterName(), single, context().indicators, context().programFolder)) {
        context().dialogs.captionedInformation(analysis::kMissStatsFilterInvalid, "系统提示");
        return;
    }
    Refresh();
}

void TfrmHisMissStat::countRuns(analysis::MissView view) {
    // Runs are counted over the current range with factory_; the view argument selects the chart
    // or table counting.
    miss_ = analysis::historyMissStats(factory_, {context().indicators, range(), context().programFolder}, view);
    const int values[] = {miss_.counted, static_cast<int>(miss_.runs.size()), miss_.minimum, miss_.maximum,
                          miss_.current};
    for (int i = 0; i < 5; ++i) lblFields_[i + 1]->setText(QString::number(values[i]));
}

void TfrmHisMissStat::DrawTrend() {
    countRuns(analysis::MissView::Chart);
    chart()->setTitle(qs("(" + filterName() + ")遗漏值走势"));
    std::vector<ChartPoint> line;
    line.reserve(miss_.runs.size());
    for (const analysis::MissStatsRun& run : miss_.runs) {
        const std::string& issue = history()[run.index].issue;
        // Each point is labelled with the shortened issue of the draw at run.index, and its height
        // is that run's miss length.
        line.push_back({qs(analysis::trendLabel(issue, analysis::kShortTrendLabelLength)), double(run.miss)});
    }
    chart()->showLine(line);
}

analysis::AssistantTable TfrmHisMissStat::BuildTableRows() {
    // The table recounts with the table view rather than reusing the chart's counts.
    countRuns(analysis::MissView::Table);
    return analysis::missTableRows(history(), miss_, filterName());
}

}  // namespace cf::ui
