/*
 * Supplies the media assistant's quantity. walkMedia pairs the filter name, the item and the media
 * lines given by setMediaLines with a lookup of stored match numbers, then walks the current range
 * of history. DrawTrend and BuildTableRows each walk afresh, recompute the statistics and then
 * draw a line or build the table rows.
 */
#include "ui/assistants/mt_assistant_window.h"

#include <QComboBox>
#include <QLabel>
#include <QPushButton>

#include "data/dm_3d.h"
#include "ui/assistants/assistant_chart.h"
#include "ui/qt_text.h"

namespace cf::ui {

namespace {

// The stored match numbers of the current game; none without a database.
analysis::MediaMatchLookup matchLookup(const data::Tdm3D* db) {
    // Without a database the lookup is empty, so the quantity has no stored match numbers to use.
    if (db == nullptr) return {};
    return [db](std::string_view issue, std::string_view media) -> std::optional<int> {
        const int n = db->MediaMatchNum(issue, media);
        // The kNoMediaRow sentinel becomes nullopt, so a missing row stays distinct from any
        // stored number.
        if (n == data::kNoMediaRow) return std::nullopt;
        return n;
    };
}

}  // namespace

TfrmMtAssistant::TfrmMtAssistant(const app::FilterDialogContext& context, QWidget* parent)
    : TfrmFltAssistant(context, parent) {
    setObjectName("frmMtAssistant");
    setWindowTitle(QStringLiteral("过滤助手"));
}

// No item choice and no histogram; only trend and table apply here.
void TfrmMtAssistant::AdjustControls() {
    itemBox()->hide();
    itemLabel()->hide();
    histogramButton()->hide();
}

std::vector<analysis::MediaPoint> TfrmMtAssistant::walkMedia() const {
    const analysis::MediaQuantity quantity(filterName(), item(), lines_, matchLookup(context().database));
    return analysis::walkMedia(history(), range(), quantity);
}

void TfrmMtAssistant::DrawTrend() {
    const auto points = walkMedia();
    // stats().average is read before setStats replaces it, so the previous average feeds the new
    // statistics.
    setStats(analysis::mediaStats(points, analysis::MediaView::Trend, stats().average));
    std::vector<ChartPoint> line;
    line.reserve(points.size());
    for (const auto& p : points)
        line.push_back({qs(analysis::trendLabel(p.issue, analysis::kShortTrendLabelLength)), p.value});
    chart()->showLine(line);
}

analysis::AssistantTable TfrmMtAssistant::BuildTableRows() {
    const auto points = walkMedia();
    setStats(analysis::mediaStats(points, analysis::MediaView::Table, stats().average));
    return analysis::mediaTableRows(points, filterName(), item(), stats());
}

}  // namespace cf::ui
