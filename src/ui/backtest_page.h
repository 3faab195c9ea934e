#pragma once
// The tab "回测" of the validation window: how many past issues to walk, the
// kept codes per issue as a line with the hits marked, and the summary.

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

private:
    Runner run_;
    QSpinBox* edtDraws_ = nullptr;
    QChartView* chart_ = nullptr;
    QLabel* lblSummary_ = nullptr;
};

// The summary figures as one line of text.
QString backtestSummaryText(const analysis::BacktestSummary& summary);

}  // namespace cf::ui
