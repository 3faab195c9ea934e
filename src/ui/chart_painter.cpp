/*
 * Holds the shared paint tools and dispatches on chart kind: size and painting go to the trend,
 * bar, distribution or table painter, while a null model or chart gives an empty size and a plain
 * white area. Colours unpack a 0xBBGGRR value, fonts are set in pixels as at 96 dpi, and
 * paintTitle places the title centred or at the left with the credit block beside it. chartCellAt
 * and chartCellRect convert between points and trend cells, both shifted by firstDrawnRow because
 * only the last rows are drawn.
 */
#include "ui/chart_painter.h"

#include <QFontDatabase>
#include <QFontMetrics>
#include <QPainter>

#include <algorithm>

#include "ui/chart_paint_tools.h"

namespace cf::ui {

namespace chart_paint {

QColor colour(analysis::ChartColour c) {
    // The low byte is red, the next green, the third blue, so 0x0000FF gives pure red and 0xFF0000
    // pure blue.
    return QColor(static_cast<int>(c & 0xFF), static_cast<int>((c >> 8) & 0xFF), static_cast<int>((c >> 16) & 0xFF));
}

QFont font(int points, bool bold) {
    QFont f;
    // Points become pixels at 96/72 = 4/3, rounded: 9 points give (36 + 1) / 3 = 12 px, 10 points
    // give 41 / 3 = 13 px; never below 1.
    f.setPixelSize(std::max(1, (points * 4 + 1) / 3));
    f.setBold(bold);
    return f;
}

QFont fitted(QFont f, const QString& text, int width) {
    constexpr int kSmallest = 6;
    // Shrinks one pixel at a time and stops at 6 px even if the text still overflows.
    while (f.pixelSize() > kSmallest && QFontMetrics(f).horizontalAdvance(text) > width)
        f.setPixelSize(f.pixelSize() - 1);
    return f;
}

QFont titleFont(const ChartPicture& picture) {
    QFont f = font(picture.geometry.titleText, true);
    if (!picture.titleFamily.isEmpty()) f.setFamily(picture.titleFamily);
    return f;
}

void paintTitle(QPainter& painter, const ChartPicture& picture, int width) {
    const auto& g = picture.geometry;
    const QString title = picture.gameName + QString::fromStdString(picture.model->chart->title);
    painter.setPen(Qt::black);
    painter.setFont(titleFont(picture));
    const int titleWidth = painter.fontMetrics().horizontalAdvance(title);
    // Centred only when the width exceeds 20 times the title point size, e.g. above 320 px for a
    // 16-point title; otherwise it starts one cell from the left.
    const bool centred = width > 20 * g.titleText;
    const int x = centred ? (width - titleWidth) / 2 : g.cell;
    painter.drawText(QRect(x, 0, titleWidth + g.cell, g.titleHeight), Qt::AlignVCenter | Qt::AlignLeft, title);

    // The credit block stays out of the title's way on narrow charts.
    const QStringList credit{QStringLiteral("衡码星图表分析"), QStringLiteral("走势统计仅供参考")};
    painter.setFont(font(g.text));
    const QFontMetrics metrics = painter.fontMetrics();
    int creditWidth = 0;
    for (const QString& line : credit) creditWidth = std::max(creditWidth, metrics.horizontalAdvance(line));
    // The credit block is right-aligned one cell from the edge, and is skipped entirely if it
    // would come within one cell of the title's end.
    const int left = width - creditWidth - g.cell;
    if (left < x + titleWidth + g.cell) return;
    const int lineHeight = metrics.height();
    // The credit lines are centred together vertically in the title band.
    int y = (g.titleHeight - lineHeight * static_cast<int>(credit.size())) / 2;
    painter.setPen(colour(analysis::kChartBlue));
    for (const QString& line : credit) {
        painter.drawText(QRect(left, y, creditWidth, lineHeight), Qt::AlignLeft | Qt::AlignVCenter, line);
        y += lineHeight;
    }
}

}  // namespace chart_paint

QString chartTitleFamily() {
    const QStringList families = QFontDatabase::families();
    // The preferred names are tried in order and the first installed one wins; after that, the
    // first simplified Chinese family, else an empty name.
    for (const char* preferred : {"隶书", "LiSu", "STLiti"}) {
        const QString name = QString::fromUtf8(preferred);
        if (families.contains(name)) return name;
    }
    const QStringList chinese = QFontDatabase::families(QFontDatabase::SimplifiedChinese);
    return chinese.isEmpty() ? QString() : chinese.front();
}

QSize chartPictureSize(const ChartPicture& picture) {
    if (picture.model == nullptr || picture.model->chart == nullptr) return {};
    switch (picture.model->chart->kind) {
    case analysis::ChartKind::Trend: return chart_paint::trendSize(picture);
    case analysis::ChartKind::Bars: return chart_paint::barsSize(picture);
    case analysis::ChartKind::Distribution: return chart_paint::distributionSize(picture);
    case analysis::ChartKind::Table: return chart_paint::tableSize(picture);
    }
    return {};
}

void paintChart(QPainter& painter, const ChartPicture& picture, const QRect& exposed) {
    // The exposed area is whitened before the null check, so a picture without a model still
    // paints blank.
    painter.fillRect(exposed, Qt::white);
    if (picture.model == nullptr || picture.model->chart == nullptr) return;
    // save and restore keep the clip and render hints from leaking into the caller's painter.
    painter.save();
    painter.setClipRect(exposed);
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.setRenderHint(QPainter::TextAntialiasing, true);
    switch (picture.model->chart->kind) {
    case analysis::ChartKind::Trend: chart_paint::paintTrend(painter, picture, exposed); break;
    case analysis::ChartKind::Bars: chart_paint::paintBars(painter, picture, exposed); break;
    case analysis::ChartKind::Distribution: chart_paint::paintDistribution(painter, picture, exposed); break;
    case analysis::ChartKind::Table: chart_paint::paintTable(painter, picture, exposed); break;
    }
    painter.restore();
}

int firstDrawnRow(const analysis::ChartModel& model) {
    // Keeps the last kMaxDrawnChartRows - 1 model rows: with N rows and limit L, drawing starts at
    // N - (L - 1); fewer than L rows start at 0.
    return std::max(0, model.rowCount() - (analysis::kMaxDrawnChartRows - 1));
}

std::optional<ChartCell> chartCellAt(const ChartPicture& picture, QPoint point) {
    const auto* model = picture.model;
    if (model == nullptr || model->chart == nullptr || model->chart->kind != analysis::ChartKind::Trend) return {};
    const auto& g = picture.geometry;
    if (point.y() < g.rowY(0) || point.x() < 0) return {};
    // Pixels below row 0 are divided by the cell size and offset by the first drawn row, e.g. cell
    // 20 and 45 px below row 0 give drawn row 2.
    const int row = firstDrawnRow(*model) + (point.y() - g.rowY(0)) / g.cell;
    const int column = point.x() / g.cell;
    // row may equal rowCount, the prediction row; anything further down, or to the right of the
    // last column, is no cell.
    if (row > model->rowCount() || column >= model->chart->columns) return {};
    return ChartCell{row, column};
}

QRect chartCellRect(const ChartPicture& picture, int row, int firstColumn, int lastColumn) {
    const auto& g = picture.geometry;
    // The inverse of chartCellAt's row mapping; it dereferences the model, so the model must be
    // set.
    const int top = g.rowY(row - firstDrawnRow(*picture.model));
    return QRect(g.columnX(firstColumn), top, g.cell * (lastColumn - firstColumn + 1), g.cell);
}

}  // namespace cf::ui
