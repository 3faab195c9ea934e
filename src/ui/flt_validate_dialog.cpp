/*
 * Validation window over a filter factory: reports come from the factory's single report. A fifth
 * tab runs a backtest of the factory over past draws with the given bets and total range, and
 * closing removes the report file.
 */
#include "ui/flt_validate_dialog.h"

#include "ui/backtest_page.h"

namespace cf::ui {

TfrmFltValidate::TfrmFltValidate(filters::TFilterFactory3D& factory, ValidationServices services, bets::CodeList bets,
                                 std::pair<int, int> totalRange, QWidget* parent)
    : TfrmFltValidateBase("frmFltValidate", std::move(services), parent),
      factory_(factory),
      bets_(std::move(bets)),
      totalRange_(totalRange) {
    // The page calls back with the number of draws; its own result view replaces the report while
    // its tab is selected.
    backtest_ = new BacktestPage([this](int draws) { return runBacktest(draws); }, this);
    addTab(backtest_, QStringLiteral("回测"), backtest_->resultView());
}

analysis::ReportResult TfrmFltValidate::buildReport(const std::vector<std::string>& lines, bool showAll) {
    return analysis::buildSingleReport(factory_, lines, showAll, validationRun());
}

analysis::BacktestResult TfrmFltValidate::runBacktest(int draws) {
    analysis::BacktestSettings settings;
    settings.draws = draws;
    settings.bets = bets_;
    // The pair's first value becomes the total minimum and its second the maximum.
    std::tie(settings.totalMin, settings.totalMax) = totalRange_;
    auto& s = services();
    auto ask = [&s](const std::string& question) { return s.dialogs.question(question); };
    auto result = analysis::runBacktest(factory_, s.indicators, settings, ask, s.programFolder, s.progress);
    // A failed backtest is shown here and still returned to the page.
    if (!result.ok()) s.dialogs.information(result.message);
    return result;
}

void TfrmFltValidate::done(int result) {
    // The base saves the single code and closes first; the report file is removed only afterwards.
    TfrmFltValidateBase::done(result);
    std::error_code ignored;  // a report that is already gone is fine
    std::filesystem::remove(reportFile(), ignored);
}

}  // namespace cf::ui
