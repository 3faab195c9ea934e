#pragma once
// The tab "回测" of the validation window: how many past issues to walk, and,
// in the window's result area, the kept codes per issue as a line with the
// hits marked and the summary.

#include <QWidget>

#include <functional>

#include "analysis/backtest.h"

class QChartView;
class QLabel;
class QSpinBox;

namespace cf::ui {

class BacktestPage : public QWidget {
    Q_OBJECT
public:
    // `run` walks the given number of issues; the page shows what it returns.
    using Runner = std::function<analysis::BacktestResult(int draws)>;
    BacktestPage(Runner run, QWidget* parent);

    void start();
    void showResult(const analysis::BacktestResult& result);
    // The chart and the summary, shown where the report of the other tabs is.
    QWidget* resultView() const { return resultView_; }

private:
    Runner run_;
    QSpinBox* edtDraws_ = nullptr;
    QWidget* resultView_ = nullptr;
    QChartView* chart_ = nullptr;
    QLabel* lblSummary_ = nullptr;
};

// The summary figures as one line of labelled values.
QString backtestSummaryText(const analysis::BacktestSummary& summary);

}  // namespace cf::ui
