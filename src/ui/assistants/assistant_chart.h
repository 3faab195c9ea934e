#pragma once
// The assistants' chart: the trend as a line series ("Series1") and the
// histogram as an orange bar series ("Series2"), one at a time, in the
// settings' line width and colours. Qt Charts draws no three-dimensional
// view: "三维显示" gives the plot a raised, shadowed look instead.

#include <QChartView>
#include <QString>

#include <vector>

#include "app/assistant_settings.h"

class QAbstractSeries;

namespace cf::ui {

struct ChartPoint {
    QString label;
    double value = 0;
};

class AssistantChart : public QChartView {
    Q_OBJECT
public:
    explicit AssistantChart(QWidget* parent = nullptr);

    void setTitle(const QString& title);
    QString title() const;
    void applySettings(const app::AssistantSettings& settings);

    void showLine(const std::vector<ChartPoint>& points);
    void showBars(const std::vector<ChartPoint>& points);
    void clearSeries();

    void setGridVisible(bool visible);
    void setThreeD(bool on);
    // The plain background colour instead of the shaded picture.
    void clearBackgroundPicture();

    // What the shown series holds (for the window's users and tests).
    std::vector<ChartPoint> shownPoints() const;
    bool showsBars() const { return bars_; }

private:
    void setSeries(QAbstractSeries* series, const std::vector<ChartPoint>& points);
    void paintBackground();

    app::AssistantSettings settings_;
    std::vector<ChartPoint> points_;
    bool bars_ = false;
    bool grid_ = true;
    bool picture_ = true;
};

}  // namespace cf::ui
