/*
 * A Qt Charts view that shows one series at a time, either a trend line or a histogram, built from
 * a vector of ChartPoint. showLine and showBars build the series, set bars_ and pass the series to
 * setSeries. setSeries clears the old series and axes, stores the points, and attaches a fresh x
 * axis and a value axis. For a line the x axis is a category axis placed on the values; for bars
 * it is a bar category axis. settings_, grid_ and picture_ outlive each series, so every redraw
 * keeps the pen, the grid state and the background.
 */
#include "ui/assistants/assistant_chart.h"

#include <QBarCategoryAxis>
#include <QBarSeries>
#include <QBarSet>
#include <QCategoryAxis>
#include <QChart>
#include <QLineSeries>
#include <QLinearGradient>
#include <QValueAxis>

#include <algorithm>
#include <set>

#include "ui/chart_paint_tools.h"

namespace cf::ui {

namespace {

// Upper bound on the number of labels trendAxis places along the x axis.
constexpr int kMaxAxisLabels = 8;
const QColor kBarColour(255, 128, 0);

// Every step-th point is labelled so that the labels stay readable.
QCategoryAxis* trendAxis(const std::vector<ChartPoint>& points) {
    auto* axis = new QCategoryAxis;
    axis->setLabelsPosition(QCategoryAxis::AxisLabelsPositionOnValue);
    // Ceiling division. For example, 20 points give a step of (20+7)/8 = 3, which labels indexes
    // 0, 3, …, 18: seven labels. Up to 8 points give a step of 1, and an empty vector also gives 1
    // through std::max.
    const std::size_t step = std::max<std::size_t>(1, (points.size() + kMaxAxisLabels - 1) / kMaxAxisLabels);
    std::set<QString> used;
    // A QCategoryAxis needs unique labels, so a label already placed is skipped rather than
    // appended again.
    for (std::size_t i = 0; i < points.size(); i += step)
        if (used.insert(points[i].label).second) axis->append(points[i].label, static_cast<double>(i));
    const double last = points.empty() ? 0 : static_cast<double>(points.size() - 1);
    // With one point or none, a range of 0..last would have zero width. The axis then spans
    // -0.5..0.5 and centres the single point.
    axis->setRange(last > 0 ? 0 : -0.5, last > 0 ? last : 0.5);
    return axis;
}

QBarCategoryAxis* barAxis(const std::vector<ChartPoint>& points) {
    auto* axis = new QBarCategoryAxis;
    for (const ChartPoint& p : points) axis->append(p.label);
    return axis;
}

QValueAxis* valueAxis(const std::vector<ChartPoint>& points, bool fromZero, bool grid) {
    auto* axis = new QValueAxis;
    double low = 0, high = 1;
    if (!points.empty()) {
        auto [lo, hi] = std::minmax_element(points.begin(), points.end(),
                                            [](const ChartPoint& a, const ChartPoint& b) { return a.value < b.value; });
        // Bars start at zero, or lower for negative values, so their heights stay comparable.
        // Lines get one unit of margin below the minimum, and both get one unit above the maximum.
        // For example, line values 3..7 give 2..8 before rounding.
        low = fromZero ? std::min(0.0, lo->value) : lo->value - 1;
        high = hi->value + 1;
    }
    axis->setRange(low, high);
    // applyNiceNumbers can widen the range so that the ends and ticks fall on round values.
    axis->applyNiceNumbers();
    axis->setLabelFormat(QStringLiteral("%g"));
    axis->setGridLineVisible(grid);
    return axis;
}

}  // namespace

AssistantChart::AssistantChart(QWidget* parent) : QChartView(parent) {
    setObjectName("Chart1");
    setRenderHint(QPainter::Antialiasing);
    // Only one series is shown at a time, so the legend is hidden.
    chart()->legend()->hide();
    setTitle(QStringLiteral("分析图"));
    // Paints with the default settings_ until applySettings is called.
    paintBackground();
}

void AssistantChart::setTitle(const QString& title) { chart()->setTitle(title); }

QString AssistantChart::title() const { return chart()->title(); }

void AssistantChart::applySettings(const app::AssistantSettings& settings) {
    settings_ = settings;
    // Only line series take the new pen. Bars keep the fixed kBarColour.
    for (QAbstractSeries* series : chart()->series())
        if (auto* line = qobject_cast<QLineSeries*>(series))
            line->setPen(QPen(chart_paint::colour(settings_.lineColour), settings_.lineWidth));
    paintBackground();
}

void AssistantChart::showLine(const std::vector<ChartPoint>& points) {
    auto* line = new QLineSeries;
    line->setObjectName("Series1");
    for (std::size_t i = 0; i < points.size(); ++i) line->append(static_cast<double>(i), points[i].value);
    line->setPen(QPen(chart_paint::colour(settings_.lineColour), settings_.lineWidth));
    // bars_ must be set before setSeries, because setSeries chooses the axes and the zero-based
    // value range from it.
    bars_ = false;
    setSeries(line, points);
}

void AssistantChart::showBars(const std::vector<ChartPoint>& points) {
    auto* set = new QBarSet(QString());
    set->setColor(kBarColour);
    for (const ChartPoint& p : points) set->append(p.value);
    auto* series = new QBarSeries;
    series->setObjectName("Series2");
    series->append(set);
    bars_ = true;
    setSeries(series, points);
}

void AssistantChart::clearSeries() {
    // removeAllSeries deletes the series. removeAxis only gives ownership back, so each axis is
    // deleted here; otherwise every redraw would leave two axes behind.
    chart()->removeAllSeries();
    for (QAbstractAxis* axis : chart()->axes()) {
        chart()->removeAxis(axis);
        delete axis;
    }
    points_.clear();
}

void AssistantChart::setSeries(QAbstractSeries* series, const std::vector<ChartPoint>& points) {
    // Clearing first also empties points_, which is refilled just below.
    clearSeries();
    points_ = points;
    QChart* c = chart();
    c->addSeries(series);
    QAbstractAxis* x = bars_ ? static_cast<QAbstractAxis*>(barAxis(points)) : trendAxis(points);
    // grid_ is passed on so a new value axis keeps the state of the grid toggle.
    QValueAxis* y = valueAxis(points, bars_, grid_);
    c->addAxis(x, Qt::AlignBottom);
    c->addAxis(y, Qt::AlignLeft);
    // The axes are added to the chart before they are attached to the series, as Qt Charts
    // expects.
    series->attachAxis(x);
    series->attachAxis(y);
}

void AssistantChart::setGridVisible(bool visible) {
    grid_ = visible;
    // Only the vertical axes change now. grid_ makes the value axis of the next series follow the
    // same setting.
    for (QAbstractAxis* axis : chart()->axes(Qt::Vertical)) axis->setGridLineVisible(visible);
}

void AssistantChart::setThreeD(bool on) {
    chart()->setDropShadowEnabled(on);
    chart()->setPlotAreaBackgroundVisible(on);
    // The brush is set every time, but it shows only while the plot background is visible, that
    // is, while the toggle is on.
    chart()->setPlotAreaBackgroundBrush(QColor(236, 236, 236));
}

void AssistantChart::clearBackgroundPicture() {
    picture_ = false;
    paintBackground();
}

void AssistantChart::paintBackground() {
    const QColor colour = chart_paint::colour(settings_.background);
    // picture_ starts true, so the shaded gradient is used until clearBackgroundPicture. No shown
    // code sets it back to true.
    if (!picture_) {
        chart()->setBackgroundBrush(colour);
        return;
    }
    // ObjectMode makes 0..1 span the chart's own height. The shade therefore runs from the colour
    // at the top to about 15% darker at the bottom, at any size.
    QLinearGradient shade(0, 0, 0, 1);
    shade.setCoordinateMode(QGradient::ObjectMode);
    shade.setColorAt(0, colour);
    shade.setColorAt(1, colour.darker(115));
    chart()->setBackgroundBrush(shade);
}

// Returns a copy of the stored points.
std::vector<ChartPoint> AssistantChart::shownPoints() const { return points_; }

}  // namespace cf::ui
