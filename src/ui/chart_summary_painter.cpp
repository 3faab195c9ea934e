// The charts without draw rows: the bar charts of 和值, 合值 and the digits,
// the distribution of the codes that came out, and the partition tables.

#include <QPainter>

#include <algorithm>

#include "ui/chart_paint_tools.h"
#include "ui/qt_text.h"

namespace cf::ui::chart_paint {

namespace {

constexpr int kCodesPerLine = 20;       // distribution and partition tables
constexpr int kDistributionCells = 3;   // cells per code of the distribution
constexpr int kTableCodeCells = 2;      // cells per code of a partition table
// The width, in cells, of the heading column at the left of each partition-table row.
constexpr int kTableHeadingCells = 5;

int linesFor(std::size_t codes) {
    // Ceiling division with at least one line even for no codes: 0 and 20 codes give 1 line, 21
    // give 2.
    return std::max(1, static_cast<int>((codes + kCodesPerLine - 1) / kCodesPerLine));
}

// A light grid of `lines` rows of `cells`-wide boxes from (left, top).
void paintBoxes(QPainter& p, const analysis::ChartGeometry& g, int left, int top, int lines, int boxes, int cells) {
    p.setPen(QPen(kGridGrey, g.line));
    // The grid spans boxes × cells cells, e.g. 20 boxes of 3 cells at 20 px make 1200 px.
    const int right = left + boxes * cells * g.cell;
    for (int i = 0; i <= lines; ++i) p.drawLine(left, top + i * g.cell, right, top + i * g.cell);
    // boxes + 1 vertical lines, one every `cells` cells, including both outer edges.
    for (int i = 0; i <= boxes; ++i)
        p.drawLine(left + i * cells * g.cell, top, left + i * cells * g.cell, top + lines * g.cell);
}

int largestBar(const analysis::ChartModel& model) {
    // No bars gives 0, so the needed height shrinks to its fixed part.
    return model.barCounts.empty() ? 0 : *std::max_element(model.barCounts.begin(), model.barCounts.end());
}

}  // namespace

QSize barsSize(const ChartPicture& picture) {
    const auto& g = picture.geometry;
    const int values = static_cast<int>(picture.model->chart->barValues.size());
    const int needed = 2 * g.cell + g.titleHeight + 5 * largestBar(*picture.model) * g.line + 2 * g.text;
    // Bars sit in odd columns with a gap cell between and at both ends, so width is 2 × values + 1
    // cells; the height is at least the visible height less 30 so the bars fill the view.
    return {(2 * values + 1) * g.cell, std::max(picture.visibleHeight - 30, needed)};
}

void paintBars(QPainter& p, const ChartPicture& picture, const QRect& exposed) {
    const auto& g = picture.geometry;
    const auto& model = *picture.model;
    const QSize size = barsSize(picture);
    // The title is painted only when the exposed area reaches into the title band.
    if (exposed.top() < g.titleHeight) paintTitle(p, picture, size.width());
    // The baseline sits one cell above the bottom, leaving that row for the value labels under the
    // bars.
    const int base = size.height() - g.cell;
    p.setPen(QPen(kGridGrey, g.thickLine()));
    p.drawLine(0, base, size.width(), base);
    p.setFont(font(g.text));
    const auto& values = model.chart->barValues;
    // The loop stops at the shorter of the values and the counts.
    for (std::size_t i = 0; i < values.size() && i < model.barCounts.size(); ++i) {
        // Bar i sits in column 2i + 1: bars 0, 1, 2 go to columns 1, 3, 5.
        const int x = g.columnX(2 * static_cast<int>(i) + 1);
        const int count = model.barCounts[i];
        const int height = 5 * count * g.line;
        p.fillRect(QRect(x, base - height, g.cell, height), Qt::black);
        p.setPen(Qt::black);
        const QString value = qs(values[i]);
        // The label is three cells wide, centred over the bar, and ends just above its top.
        p.drawText(QRect(x - g.cell, base - height - g.cell, 3 * g.cell, g.cell), Qt::AlignHCenter | Qt::AlignBottom,
                   value + "(" + QString::number(count) + ")");
        p.drawText(QRect(x, base, g.cell, g.cell), Qt::AlignCenter, value);
    }
}

QSize distributionSize(const ChartPicture& picture) {
    const auto& g = picture.geometry;
    const int lines = linesFor(picture.model->codeCounts.size());
    // Twenty codes of three cells per line; the height adds the title, the heading line, the code
    // lines and one spare cell.
    return {kCodesPerLine * kDistributionCells * g.cell, g.titleHeight + (lines + 2) * g.cell};
}

void paintDistribution(QPainter& p, const ChartPicture& picture, const QRect& exposed) {
    const auto& g = picture.geometry;
    const auto& counts = picture.model->codeCounts;
    const QSize size = distributionSize(picture);
    if (exposed.top() < g.titleHeight) paintTitle(p, picture, size.width());
    p.setPen(Qt::black);
    p.setFont(font(g.text, true));
    // The count heading takes the first cell row under the title, and the grid starts one cell
    // lower.
    p.drawText(QRect(g.cell, g.titleHeight, size.width(), g.cell), Qt::AlignLeft | Qt::AlignVCenter,
               QStringLiteral("共出现 %1 个号码，括号内为出现次数").arg(counts.size()));
    const int top = g.titleHeight + g.cell;
    paintBoxes(p, g, 0, top, linesFor(counts.size()), kCodesPerLine, kDistributionCells);
    p.setPen(Qt::black);
    p.setFont(font(g.text));
    for (std::size_t i = 0; i < counts.size(); ++i) {
        const int line = static_cast<int>(i) / kCodesPerLine;
        const int box = static_cast<int>(i) % kCodesPerLine;
        const QRect cell(box * kDistributionCells * g.cell, top + line * g.cell, kDistributionCells * g.cell, g.cell);
        p.drawText(cell, Qt::AlignCenter, qs(counts[i].first) + "(" + QString::number(counts[i].second) + ")");
    }
}

QSize tableSize(const ChartPicture& picture) {
    // An installed image sets the size by itself, whatever the geometry.
    if (!picture.tablePicture.isNull()) return picture.tablePicture.size();
    const auto& g = picture.geometry;
    int lines = 0;
    for (const auto& row : picture.table) lines += linesFor(row.codes.size());
    // The width is 5 heading cells plus 20 codes of 2 cells; the height sums the lines of every
    // row plus one cell under the title.
    return {(kTableHeadingCells + kCodesPerLine * kTableCodeCells) * g.cell, g.titleHeight + (lines + 1) * g.cell};
}

void paintTable(QPainter& p, const ChartPicture& picture, const QRect& exposed) {
    if (!picture.tablePicture.isNull()) {
        // Only the exposed part of the image is copied, at the same position.
        p.drawImage(exposed.topLeft(), picture.tablePicture, exposed);
        return;
    }
    const auto& g = picture.geometry;
    const QSize size = tableSize(picture);
    if (exposed.top() < g.titleHeight) paintTitle(p, picture, size.width());
    const int left = kTableHeadingCells * g.cell;
    int top = g.titleHeight;
    for (const auto& row : picture.table) {
        const int lines = linesFor(row.codes.size());
        p.setPen(QPen(Qt::black, g.line));
        // The width is reduced by 1 so the right border falls inside the picture.
        p.drawRect(QRect(0, top, size.width() - 1, lines * g.cell));
        p.setFont(font(g.text, true));
        p.drawText(QRect(0, top, left, lines * g.cell), Qt::AlignCenter, qs(row.heading));
        paintBoxes(p, g, left, top, lines, kCodesPerLine, kTableCodeCells);
        p.setPen(Qt::black);
        p.setFont(font(g.text));
        for (std::size_t i = 0; i < row.codes.size(); ++i) {
            const int line = static_cast<int>(i) / kCodesPerLine;
            const int box = static_cast<int>(i) % kCodesPerLine;
            const int width = kTableCodeCells * g.cell;
            p.drawText(QRect(left + box * width, top + line * g.cell, width, g.cell), Qt::AlignCenter, qs(row.codes[i]));
        }
        // Each row's block is lines × cell high, and the next row starts directly below it.
        top += lines * g.cell;
    }
}

}  // namespace cf::ui::chart_paint
