#pragma once
// Paints a chart model: the trend charts row by row (only the rows a paint
// request exposes), the bar charts, the code distribution and the partition
// tables. The same painting serves the window and the saved picture.

#include <QImage>
#include <QPoint>
#include <QRect>
#include <QSize>
#include <QString>

#include <optional>
#include <vector>

#include "analysis/chart_engine.h"
#include "analysis/chart_geometry.h"
#include "app/chart_settings.h"

class QPainter;

namespace cf::ui {

// Everything a chart picture shows besides the model itself.
struct ChartPicture {
    const analysis::ChartModel* model = nullptr;
    analysis::ChartGeometry geometry;
    app::ChartSettings settings;
    QString gameName;
    QString titleFamily;  // the title's font family
    bool tryCodes = false;  // the trial number is the charted code
    int selectedRow = -1;   // model row painted in the selection colour
    int visibleHeight = 0;  // the bar charts fill the visible area
    QImage tablePicture;    // a partition table as installed, when there is one
    std::vector<analysis::ChartTableRow> table;  // otherwise the table drawn from the catalogue
};

// The family of the chart titles: "隶书" when installed, else a font with
// Chinese characters, else the default one.
QString chartTitleFamily();

QSize chartPictureSize(const ChartPicture& picture);
// Paints the part of the picture inside `exposed`.
void paintChart(QPainter& painter, const ChartPicture& picture, const QRect& exposed);

// A cell of a trend chart: `row` is a model row, or the model's row count for
// the prediction row.
struct ChartCell {
    int row = 0;
    int column = 0;
};
// The model row or prediction row cell under a point; nothing elsewhere and
// for charts without rows.
std::optional<ChartCell> chartCellAt(const ChartPicture& picture, QPoint point);
// The cell rectangle spanning columns first..last of a model or prediction row.
QRect chartCellRect(const ChartPicture& picture, int row, int firstColumn, int lastColumn);

// The first model row drawn: only the last rows fit the picture.
int firstDrawnRow(const analysis::ChartModel& model);

}  // namespace cf::ui
