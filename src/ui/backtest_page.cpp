/*
 * Runs a backtest through the runner given at construction and shows the result. start passes the
 * spin box count to the runner and shows only results that report ok. showResult swaps in a
 * freshly built chart and sets the summary text. The chart and summary sit in resultView_, which
 * the page creates but leaves out of its own layout so the window can place it; the page's row
 * holds the count and the start button.
 */
#include "ui/backtest_page.h"

#include <QChart>
#include <QChartView>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineSeries>
#include <QPushButton>
#include <QScatterSeries>
#include <QSpinBox>
#include <QValueAxis>
#include <QVBoxLayout>

#include "app/validation_lines.h"
#include "ui/qt_text.h"

namespace cf::ui {

namespace {

constexpr int kDefaultDraws = 100;

// Each issue is plotted at x = 1..n, and hit issues are marked again in red at the same kept
// count. maxKept starts at 1 so the y axis keeps some height when every kept count is 0.
QChart* keptChart(const analysis::BacktestResult& result) {
    auto* kept = new QLineSeries;
    kept->setName(QStringLiteral("保留注数"));
    auto* hits = new QScatterSeries;
    hits->setName(QStringLiteral("命中"));
    hits->setMarkerSize(7);
    hits->setColor(Qt::red);
    int maxKept = 1;
    for (int i = 0; i < static_cast<int>(result.issues.size()); ++i) {
        const auto& issue = result.issues[i];
        kept->append(i + 1, issue.kept);
        if (issue.hit) hits->append(i + 1, issue.kept);
        maxKept = std::max(maxKept, issue.kept);
    }
    auto* chart = new QChart;
    chart->addSeries(kept);
    chart->addSeries(hits);
    auto* x = new QValueAxis;
    x->setTitleText(QStringLiteral("回测期（由远及近）"));
    x->setLabelFormat(QStringLiteral("%d"));
    // The lower limit of 2 keeps the x axis from collapsing; with one issue or none the axis still
    // spans 1..2.
    x->setRange(1, std::max<int>(2, static_cast<int>(result.issues.size())));
    auto* y = new QValueAxis;
    y->setTitleText(QStringLiteral("保留注数"));
    y->setLabelFormat(QStringLiteral("%d"));
    // For example, a maxKept of 57 gives a y axis from 0 to 57 + 5 + 1 = 63.
    y->setRange(0, maxKept + maxKept / 10 + 1);  // room above the highest point
    chart->addAxis(x, Qt::AlignBottom);
    chart->addAxis(y, Qt::AlignLeft);
    // Both series share the same two axes, so hit markers line up with the kept line.
    for (auto* series : std::initializer_list<QXYSeries*>{kept, hits}) {
        series->attachAxis(x);
        series->attachAxis(y);
    }
    chart->legend()->setAlignment(Qt::AlignTop);
    return chart;
}

}  // namespace

QString backtestSummaryText(const analysis::BacktestSummary& summary) {
    QStringList parts;
    // Each figure becomes "label：value", and the parts are joined with full-width commas.
    for (const auto& [label, value] : analysis::summaryFigures(summary)) parts << qs(label) + QStringLiteral("：") + qs(value);
    return parts.join(QStringLiteral("，"));
}

BacktestPage::BacktestPage(Runner run, QWidget* parent) : QWidget(parent), run_(std::move(run)) {
    edtDraws_ = new QSpinBox(this);
    edtDraws_->setObjectName(QStringLiteral("edtBacktestDraws"));
    // The count is limited by kMaxHistoryCount and starts at 100.
    edtDraws_->setRange(1, app::kMaxHistoryCount);
    edtDraws_->setValue(kDefaultDraws);
    auto* start = new QPushButton(QStringLiteral("开始回测"), this);
    start->setObjectName(QStringLiteral("btnBacktest"));
    connect(start, &QPushButton::clicked, this, &BacktestPage::start);
    resultView_ = new QWidget(this);
    chart_ = new QChartView(resultView_);
    chart_->setObjectName(QStringLiteral("chtBacktest"));
    chart_->setRenderHint(QPainter::Antialiasing);
    lblSummary_ = new QLabel(resultView_);
    lblSummary_->setObjectName(QStringLiteral("lblBacktestSummary"));
    lblSummary_->setWordWrap(true);
    auto* results = new QVBoxLayout(resultView_);
    results->setContentsMargins(0, 0, 0, 0);
    results->addWidget(chart_, 1);
    results->addWidget(lblSummary_);

    auto* layout = new QHBoxLayout(this);
    layout->addWidget(
        new QLabel(QStringLiteral("回测：按当前过滤条件逐期回溯，检验每期开奖号码是否被保留。回测前："), this));
    layout->addWidget(edtDraws_);
    layout->addWidget(new QLabel(QStringLiteral("期"), this));
    layout->addStretch();
    layout->addWidget(start, 0, Qt::AlignBottom);
}

void BacktestPage::start() {
    // A result that is not ok leaves the previous chart and summary on screen.
    auto result = run_(edtDraws_->value());
    if (result.ok()) showResult(result);
}

void BacktestPage::showResult(const analysis::BacktestResult& result) {
    // The view does not free the chart it shows.
    QChart* old = chart_->chart();
    // The new chart is set before the old one is deleted, so the view never holds a freed chart.
    chart_->setChart(keptChart(result));
    delete old;
    lblSummary_->setText(backtestSummaryText(result.summary));
}

}  // namespace cf::ui
