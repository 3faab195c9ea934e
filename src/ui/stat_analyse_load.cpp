// Loading the draws of the chosen source, the issue range, the model and
// the picture the panel paints.

#include <QCheckBox>
#include <QComboBox>
#include <QImage>
#include <QLabel>
#include <QScrollArea>
#include <QSpinBox>

#include <cstdio>

#include "analysis/chart_rows.h"
#include "data/dm_3d.h"
#include "data/lot_func.h"
#include "ui/chart_panel.h"
#include "ui/qt_text.h"
#include "ui/stat_analyse_window.h"

namespace cf::ui {

namespace {

// Every reload puts the scale box back on this index with its signals blocked. So scaleChanged
// does not run, and the default geometry set in the same step is what gets drawn.
constexpr int kLoadScale = 1;  // "1 倍"
// Chart ids become picture numbers by subtracting this: chart 61 gives "01.bmp", chart 63 gives
// "03.bmp" and chart 68 gives "08.bmp".
constexpr int kFirstTable = 60;

// The drawn rows, oldest first: from the database when there is one (it
// keeps the machine and the ball), else from the in-memory history.
std::vector<data::DrawnRecord> drawnRecords(const StatAnalyseContext& context) {
    // A failed database read gives an empty list, which reload then checks against
    // analysis::kMinChartRows like any short history.
    if (context.database != nullptr)
        return context.database->DrawnRecords(context.gameId).value_or(std::vector<data::DrawnRecord>{});
    std::vector<data::DrawnRecord> draws;
    if (context.history == nullptr) return draws;
    for (const auto& draw : context.history->history)
        if (!draw.result.empty()) draws.push_back({draw.issue, draw.result, draw.tryNumber, draw.startTime, "", ""});
    return draws;
}

// Each drawn record is copied to a ChartRecord without its start time, and loadChartRows applies
// the source, span and combined flag from the options.
std::vector<analysis::ChartRow> loadRows(const StatAnalyseContext& context, const analysis::ChartLoadOptions& options) {
    const auto draws = drawnRecords(context);
    std::vector<analysis::ChartRecord> records;
    records.reserve(draws.size());
    for (const auto& d : draws) records.push_back({d.issue, d.result, d.tryNumber, d.machine, d.ball});
    return analysis::loadChartRows(records, options);
}

// "Image/01.bmp" ... "Image/08.bmp" of the program folder.
QImage installedTable(const std::filesystem::path& programFolder, int chartId) {
    char name[16];
    std::snprintf(name, sizeof name, "%02d.bmp", chartId - kFirstTable);
    const auto file = programFolder / "Image" / name;
    // A missing file gives a null image, which picture() takes as the sign to fall back to the
    // chart's own table.
    return std::filesystem::exists(file) ? QImage(qpath(file)) : QImage();
}

}  // namespace

void TfrmStatAnalyse::fillSources() {
    const auto names = analysis::chartSourceNames(context_.gameId);
    {
        const QSignalBlocker block(cbxStatType_);
        // The box is refilled only when the game's source count differs, so the current choice
        // survives a refresh. The blocker stops each clear and addItem from firing reload, which
        // formShow runs once afterwards.
        if (cbxStatType_->count() != static_cast<int>(names.size())) {
            cbxStatType_->clear();
            for (const auto& name : names) cbxStatType_->addItem(qs(name));
            cbxStatType_->setCurrentIndex(0);
        }
    }
    const bool combined = analysis::offersCombinedTrend(context_.gameId);
    chkCombStat_->setVisible(combined);
    // Games without the combined trend get the tick hidden and cleared, and the blocker stops the
    // clearing from starting a reload.
    if (!combined) {
        const QSignalBlocker block(chkCombStat_);
        chkCombStat_->setChecked(false);
    }
}

analysis::ChartLoadOptions TfrmStatAnalyse::loadOptions() const {
    analysis::ChartLoadOptions options;
    // An empty box reports index -1, which is clamped to 0 so the first source is used. The box
    // index is taken directly as the ChartSource value, as tryCodes also assumes.
    options.source = static_cast<analysis::ChartSource>(std::max(0, cbxStatType_->currentIndex()));
    options.span = edtSpan_->value();
    options.combined = chkCombStat_->isChecked() && analysis::offersCombinedTrend(context_.gameId);
    options.gameId = context_.gameId;
    return options;
}

bool TfrmStatAnalyse::tryCodes() const {
    return cbxStatType_->currentIndex() == static_cast<int>(analysis::ChartSource::Try);
}

// Too few draws leave the chart as it was: the model keeps pointing into
// the rows loaded before.
void TfrmStatAnalyse::reload() {
    geometry_ = analysis::ChartGeometry{};
    {
        const QSignalBlocker block(cbxScale_);
        cbxScale_->setCurrentIndex(kLoadScale);
    }
    // Chart settings are read again from the config on every reload.
    settings_ = app::readChartSettings(context_.config);
    auto& progress = context_.progress;
    progress.setText("正在读入历史数据，请稍等……");
    // The progress shows with maximum and position 0 and is pumped before loadRows, which does the
    // loading on this thread.
    progress.setMaximum(0);
    progress.setPosition(0);
    progress.pump();
    auto rows = loadRows(context_, loadOptions());
    progress.hide();
    if (static_cast<int>(rows.size()) < analysis::kMinChartRows) {
        context_.dialogs.captionedError(analysis::kTooFewChartRows, "错误");
        return;
    }
    // Only a successful load replaces the rows. The user rows and marks belonged to the old rows
    // and are dropped. fillRange blocks the range boxes, so rangeChanged is called once here.
    loaded_ = std::move(rows);
    userRows_.clear();
    marks_.clear();
    fillRange();
    rangeChanged();
}

void TfrmStatAnalyse::fillRange() {
    // Each entry shows the converted issue and keeps the raw issue as its data, which rangeChanged
    // reads back. The end box goes to the last issue, and the start box goes to the index
    // defaultChartFrom picks from the count and settings_.draws.
    const auto issues = analysis::chartRangeIssues(loaded_);
    const QSignalBlocker blockFrom(cbxFrom_);
    const QSignalBlocker blockTo(cbxTo_);
    cbxFrom_->clear();
    cbxTo_->clear();
    for (const auto& issue : issues) {
        const QString shown = qs(data::T3DLotFunc::ConvertIssue(issue));
        cbxFrom_->addItem(shown, qs(issue));
        cbxTo_->addItem(shown, qs(issue));
    }
    cbxTo_->setCurrentIndex(cbxTo_->count() - 1);
    cbxFrom_->setCurrentIndex(analysis::defaultChartFrom(issues.size(), settings_.draws));
}

void TfrmStatAnalyse::rangeChanged() {
    // The displayed rows are chosen again from loaded_ between the two raw issues. The selected
    // row is cleared because row numbers shift.
    displayed_ = analysis::displayedChartRows(loaded_, utf8(cbxFrom_->currentData().toString()),
                                              utf8(cbxTo_->currentData().toString()));
    selectedRow_ = -1;
    rebuildModel();
    showPicture();
}

void TfrmStatAnalyse::rebuildModel() {
    const auto* chart = analysis::findChart(chartId_);
    // With no chosen chart or no loaded rows, the model is reset to empty, and showPicture then
    // shows no note.
    if (chart == nullptr || loaded_.empty()) {
        model_ = {};
        return;
    }
    model_ = analysis::buildChartModel({chart, loaded_, displayed_, userRows_, marks_, tryCodes()});
}

ChartPicture TfrmStatAnalyse::picture() const {
    ChartPicture p;
    p.model = &model_;
    p.geometry = geometry_;
    p.settings = settings_;
    p.gameName = qs(context_.gameName);
    p.titleFamily = titleFamily_;
    p.tryCodes = tryCodes();
    p.selectedRow = selectedRow_;
    p.visibleHeight = scroll_->viewport()->height();
    const auto* chart = model_.chart;
    // Table charts prefer an installed bitmap. Only when that bitmap is missing and the chart
    // supplies a table function is the table built from that function.
    if (chart != nullptr && chart->kind == analysis::ChartKind::Table) {
        p.tablePicture = installedTable(context_.programFolder, chart->id);
        if (p.tablePicture.isNull() && chart->table) p.table = chart->table();
    }
    return p;
}

void TfrmStatAnalyse::showPicture() {
    panel_->setPicture(picture());
    const auto* chart = model_.chart;
    lblNote_->setText(chart == nullptr ? QString() : qs(chart->note));
    // The sizes are measured from the picture the panel now holds and converted from pixels to
    // millimetres for the note panel.
    const QSize size = chartPictureSize(panel_->picture());
    lblHeight_->setText(QStringLiteral("长：%1mm").arg(analysis::chartMillimetres(size.height())));
    lblWidth_->setText(QStringLiteral("宽：%1mm").arg(analysis::chartMillimetres(size.width())));
}

}  // namespace cf::ui
