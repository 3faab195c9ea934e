#pragma once
// TfrmFltValidate: validation against the filters ticked in the main window,
// with a fifth tab "回测" walking the same filters over past issues.

#include "analysis/backtest.h"
#include "core/bets/code_conversions.h"
#include "core/filters/filter_factory.h"
#include "ui/flt_validate_base.h"

namespace cf::ui {

class BacktestPage;

class TfrmFltValidate : public TfrmFltValidateBase {
    Q_OBJECT
public:
    // The window does not own the factory. `bets` is the bet set the backtest
    // filters at each issue; `totalRange` the main window's total tolerance.
    TfrmFltValidate(filters::TFilterFactory3D& factory, ValidationServices services, bets::CodeList bets,
                    std::pair<int, int> totalRange, QWidget* parent = nullptr);

    BacktestPage* backtestPage() const { return backtest_; }
    void done(int result) override;

protected:
    analysis::ReportResult buildReport(const std::vector<std::string>& lines, bool showAll) override;

private:
    analysis::BacktestResult runBacktest(int draws);

    filters::TFilterFactory3D& factory_;
    bets::CodeList bets_;
    std::pair<int, int> totalRange_;
    BacktestPage* backtest_ = nullptr;
};

}  // namespace cf::ui
