// The trend charts: header rows, one row per draw with its balls and miss
// numbers, the prediction row and the statistics block. Only the rows inside
// the exposed rectangle are painted, so a chart of a thousand rows scrolls
// at the cost of the rows that come into view.

#include <QPainter>
#include <QPointF>

#include <algorithm>
#include <cmath>
#include <optional>

#include "core/number/code.h"
#include "data/lot_func.h"
#include "ui/chart_paint_tools.h"
#include "ui/qt_text.h"

namespace cf::ui::chart_paint {

namespace {

using analysis::ChartBall;
using analysis::ChartModel;

// One figure row per entry of analysis::kChartStatRows; rowCount() adds these to the drawn rows
// and five fixed rows: two header rows, the prediction row, the statistics label row and the
// bottom captions.
constexpr int kFigureRows = static_cast<int>(std::size(analysis::kChartStatRows));

// What a layout row shows; kind() maps each row index to one of these, and the painters branch on
// it.
enum class RowKind { Captions, Labels, Draw, Prediction, Figures };

// The rows under the title area, top to bottom: the two header rows, the
// drawn model rows, the prediction row, the label row of the statistics
// block, its five figure rows and the captions again.
class TrendLayout {
public:
    // Dereferences picture.model, so the picture must carry a model. drawn_ counts model rows from
    // firstDrawnRow up to the last: first row 990 of a 1000-row model gives 10 drawn rows, with
    // the prediction row on top of these.
    explicit TrendLayout(const ChartPicture& picture)
        : picture_(picture), model_(*picture.model), g_(picture.geometry), first_(firstDrawnRow(model_)),
          drawn_(model_.rowCount() - first_) {}

    const ChartPicture& picture() const { return picture_; }
    const ChartModel& model() const { return model_; }
    const analysis::ChartGeometry& g() const { return g_; }
    int columns() const { return model_.chart->columns; }
    int width() const { return columns() * g_.cell; }
    int rowCount() const { return drawn_ + kFigureRows + 5; }
    int height() const { return g_.titleHeight + rowCount() * g_.cell; }
    // Pixel top of layout row k, with row 0 right below the title: title 60 and cell 24 put row 3
    // at 132.
    int top(int k) const { return g_.titleHeight + k * g_.cell; }

    // Traced with 10 drawn rows: 0 captions, 1 labels, 2 to 11 draws, 12 prediction, 13 labels, 14
    // up to rowCount()-2 figures and rowCount()-1 captions again. The Labels test for drawn_+3
    // must come before the last fall-through, or that row would be taken as a figure.
    RowKind kind(int k) const {
        if (k == 0 || k == rowCount() - 1) return RowKind::Captions;
        if (k == 1 || k == drawn_ + 3) return RowKind::Labels;
        if (k < drawn_ + 2) return RowKind::Draw;
        if (k == drawn_ + 2) return RowKind::Prediction;
        return RowKind::Figures;
    }
    // Inverse of rowOfModel: layout row 2 is model row first_, so with first_ 990 layout row 5 is
    // model row 993, and 993 maps back to 5.
    int modelRow(int k) const { return first_ + k - 2; }
    int rowOfModel(int row) const { return row - first_ + 2; }  // the prediction row too
    // Index into kChartStatRows, 0 for the row right below the statistics label row.
    int figure(int k) const { return k - drawn_ - 4; }
    // True for every model row that has a layout row, including rowCount() itself, the index
    // ballsOf uses for the prediction.
    bool drawn(int row) const { return row >= first_ && row <= model_.rowCount(); }

    // Spans columns firstColumn to lastColumn inclusive, from columnX of the first and sized in
    // whole cells: columns 5 to 6 give a rectangle two cells wide.
    QRect cells(int k, int firstColumn, int lastColumn) const {
        return QRect(g_.columnX(firstColumn), top(k), g_.cell * (lastColumn - firstColumn + 1), g_.cell);
    }
    // The centre in floating point, shared by balls and link lines so their positions agree.
    QPointF centre(int k, int column) const {
        return QPointF(g_.columnX(column) + g_.cell / 2.0, top(k) + g_.cell / 2.0);
    }

private:
    // References into the picture: a layout must not outlive the ChartPicture it was built from.
    const ChartPicture& picture_;
    const ChartModel& model_;
    const analysis::ChartGeometry& g_;
    int first_;
    int drawn_;
};

// The background of a code cell by its shape: 豹子 red, 组三 fuchsia, two
// neighbouring digits (0 and 9 count as neighbours) blue, else none.
std::optional<QColor> shapeColour(std::string_view code) {
    // Text that codeNumber rejects gets no background.
    if (number::codeNumber(code) < 0) return std::nullopt;
    if (number::IsLeopard(code)) return colour(analysis::kChartRed);
    if (number::IsGroup3(code)) return colour(analysis::kChartFuchsia);
    const auto d = number::Digits::of(number::codeNumber(code));
    const int digits[] = {d.h, d.t, d.u};
    // The pairs are hundreds–tens, tens–units and, through the wrap of (i + 1) % 3,
    // units–hundreds: 415 turns blue from units 5 and hundreds 4, 091 turns blue because 0 and 9
    // differ by 9, and 358 stays plain.
    for (int i = 0; i < 3; ++i) {
        const int gap = std::abs(digits[i] - digits[(i + 1) % 3]);
        if (gap == 1 || gap == 9) return colour(analysis::kChartBlue);
    }
    return std::nullopt;
}

QString numberText(int value) { return QString::number(value); }

// Fills row k before the grid and texts go over it. Figure rows alternate two colours by figure
// index. The selected draw row gets one colour across its whole width instead of group colours.
// Other draw rows and the prediction row get each group's colour, model groups paired with
// settings colours by index, so surplus entries on either side stay unfilled. All other rows are
// left as they are.
void paintBackground(QPainter& p, const TrendLayout& l, int k) {
    const RowKind kind = l.kind(k);
    const QRect row = l.cells(k, 0, l.columns() - 1);
    if (kind == RowKind::Figures) {
        p.fillRect(row, l.figure(k) % 2 == 0 ? kTooltip : kMoneyGreen);
        return;
    }
    if (kind != RowKind::Draw && kind != RowKind::Prediction) return;
    if (kind == RowKind::Draw && l.modelRow(k) == l.picture().selectedRow) {
        p.fillRect(row, colour(l.picture().settings.selectedRow));
        return;
    }
    const auto& groups = l.model().groups;
    for (std::size_t i = 0; i < groups.size() && i < l.picture().settings.groups.size(); ++i)
        p.fillRect(l.cells(k, groups[i].fromColumn, groups[i].toColumn), colour(l.picture().settings.groups[i]));
}

// Horizontal lines cover only rows kFrom to kTo, the +1 closing the bottom edge of kTo; vertical
// lines run their full height. Antialiasing is off so lines fall on whole pixels, and is switched
// back on for the texts and balls painted afterwards.
void paintGrid(QPainter& p, const TrendLayout& l, int kFrom, int kTo) {
    const auto& g = l.g();
    const int right = l.width() - 1;
    const int bottom = l.height() - 1;
    p.setRenderHint(QPainter::Antialiasing, false);
    p.setPen(QPen(kGridGrey, g.line));
    for (int k = kFrom; k <= kTo + 1; ++k) p.drawLine(0, l.top(k), right, l.top(k));
    // Column lines run from the top of the label row to the top of the bottom captions row,
    // leaving both caption rows without them.
    const int gridTop = l.top(1);
    const int gridBottom = l.top(l.rowCount() - 1);
    for (int c = 11; c < l.columns(); ++c) p.drawLine(g.columnX(c), gridTop, g.columnX(c), gridBottom);

    p.setPen(QPen(Qt::black, g.line));
    // Black separators at the fixed column edges used by paintLabels: 中奖号 from 5, then 和, 跨, 尾,
    // and the line after 尾 at 10.
    for (int c : {5, 7, 8, 9, 10}) p.drawLine(g.columnX(c), gridTop, g.columnX(c), gridBottom);
    p.drawLine(1, g.titleHeight, 1, bottom);
    p.drawLine(right, g.titleHeight, right, bottom);

    p.setPen(QPen(colour(l.picture().settings.splitLine), g.thickLine()));
    for (int c : l.model().chart->splitLines) p.drawLine(g.columnX(c), gridTop, g.columnX(c), gridBottom);

    p.setPen(QPen(Qt::black, g.thickLine()));
    const auto& groups = l.model().groups;
    // A thick black line after each group except the last, from the title down through every row.
    for (std::size_t i = 0; i + 1 < groups.size(); ++i) {
        const int x = g.columnX(groups[i].toColumn + 1);
        p.drawLine(x, g.titleHeight, x, bottom);
    }
    // Thick rules under the title, under the first header row and along the bottom edge.
    for (int y : {g.titleHeight, l.top(1), bottom}) p.drawLine(0, y, right, y);
    p.setRenderHint(QPainter::Antialiasing, true);
}

void paintCaptions(QPainter& p, const TrendLayout& l, int k) {
    const auto& g = l.g();
    const auto& chart = *l.model().chart;
    p.setPen(Qt::black);
    p.setFont(font(g.text));
    const int top = l.top(k);
    // captionOffset is scaled by cell/24 in integer arithmetic: 6 becomes 9 pixels at a 36-pixel
    // cell and stays 6 at 24.
    const int offset = chart.captionOffset * g.cell / 24;
    p.drawText(QRect(3 * g.cell, top, 7 * g.cell, g.cell), Qt::AlignLeft | Qt::AlignVCenter,
               QStringLiteral("号         码         表"));
    for (const auto& caption : chart.captions) {
        const QString text = qs(caption.text);
        const int x = g.columnX(caption.column) + offset;
        // Each caption gets its text width plus one cell, so it can run across the following
        // columns without being clipped.
        p.drawText(QRect(x, top, p.fontMetrics().horizontalAdvance(text) + g.cell, g.cell),
                   Qt::AlignLeft | Qt::AlignVCenter, text);
    }
}

void paintLabels(QPainter& p, const TrendLayout& l, int k) {
    const auto& chart = *l.model().chart;
    p.setPen(Qt::black);
    p.setFont(font(l.g().text));
    const auto centred = [&](int first, int last, const QString& text) {
        p.drawText(l.cells(k, first, last), Qt::AlignCenter, text);
    };
    centred(0, 4, QStringLiteral("期     号"));
    centred(5, 6, QStringLiteral("中奖号"));
    centred(7, 7, QStringLiteral("和"));
    centred(8, 8, QStringLiteral("跨"));
    centred(9, 9, QStringLiteral("尾"));
    for (const auto& label : chart.labels) centred(label.column, label.column, qs(label.text));
    // Each run labels consecutive columns with its digits, once per start column: first 0, last 9
    // and start 20 put 0 to 9 in columns 20 to 29.
    for (const auto& run : chart.digitRuns)
        for (int start : run.startColumns)
            for (int v = run.first; v <= run.last; ++v) {
                const int column = start + v - run.first;
                centred(column, column, numberText(v));
            }
}

// A code cell on its shape's background (none in the selected row); white
// text on a coloured one.
void paintCode(QPainter& p, const QRect& cell, std::string_view code, const QColor& text, bool selected) {
    const auto background = selected ? std::nullopt : shapeColour(code);
    // Inset by one pixel at top and left because this runs after paintGrid, and a full fill would
    // cover the cell's top and left grid lines.
    if (background) p.fillRect(cell.adjusted(1, 1, 0, 0), *background);
    p.setPen(background ? QColor(Qt::white) : text);
    p.drawText(cell, Qt::AlignCenter, qs(code));
}

// Columns 0 to 9 of a draw row. A user row shows 删除此行 in place of the issue. The issue text is
// shrunk by fitted to the three cells less two line widths, and the normal font is restored for
// the codes. Sum, span and tail come from the code row.charted picks by picture().tryCodes: digits
// 3, 5, 8 give 16, 5 and 6. A code that codeNumber rejects leaves these three cells blank.
void paintFixedColumns(QPainter& p, const TrendLayout& l, int k, const analysis::ChartRow& row, bool selected) {
    const QColor text = selected ? Qt::white : Qt::black;
    p.setFont(font(l.g().text));
    if (row.userRow) {
        p.setPen(colour(analysis::kChartRed));
        p.drawText(l.cells(k, 0, 2), Qt::AlignLeft | Qt::AlignVCenter, QStringLiteral("  删除此行"));
    } else {
        const QString issue = qs(data::T3DLotFunc::ConvertIssue(row.issue));
        const QRect cells = l.cells(k, 0, 2);
        p.setPen(text);
        p.setFont(fitted(font(l.g().text), issue, cells.width() - 2 * l.g().line));
        p.drawText(cells, Qt::AlignCenter, issue);
        p.setFont(font(l.g().text));
    }
    paintCode(p, l.cells(k, 3, 4), row.tryCode, text, selected);
    paintCode(p, l.cells(k, 5, 6), row.code, text, selected);
    const std::string_view charted = row.charted(l.picture().tryCodes);
    const int number = number::codeNumber(charted);
    if (number < 0) return;
    const auto d = number::Digits::of(number);
    p.setPen(text);
    p.drawText(l.cells(k, 7, 7), Qt::AlignCenter, numberText(d.sum()));
    p.drawText(l.cells(k, 8, 8), Qt::AlignCenter, numberText(d.max() - d.min()));
    p.drawText(l.cells(k, 9, 9), Qt::AlignCenter, numberText(d.sum() % 10));
}

// Miss counts of the chart columns from kFixedChartColumns on, in the top-left corner of each
// cell, inset by cell/12 but at least one pixel: 2 at a 24-pixel cell, 1 at 10. Counts of zero or
// below are left blank.
void paintMisses(QPainter& p, const TrendLayout& l, int k, const QColor& text) {
    const int row = l.modelRow(k);
    const int inset = std::max(1, l.g().cell / 12);
    p.setPen(text);
    p.setFont(font(l.g().ballText));
    for (int c = analysis::kFixedChartColumns; c < l.columns(); ++c) {
        const int miss = l.model().missAt(row, c);
        if (miss > 0)
            p.drawText(l.cells(k, c, c).adjusted(inset, 0, 0, 0), Qt::AlignLeft | Qt::AlignTop, numberText(miss));
    }
}

// Row k must be a Draw row, since modelRow(k) indexes model().rows unchecked. In the selected row,
// texts turn white to stand out on the selection colour from paintBackground.
void paintDrawRow(QPainter& p, const TrendLayout& l, int k) {
    const int row = l.modelRow(k);
    const bool selected = row == l.picture().selectedRow;
    paintFixedColumns(p, l, k, *l.model().rows[static_cast<std::size_t>(row)], selected);
    paintMisses(p, l, k, selected ? QColor(Qt::white) : kMissGrey);
}

// Caption across columns 0 to 9, then the statistic chosen by figure(k) in every column whose
// stats are marked counted.
void paintFigures(QPainter& p, const TrendLayout& l, int k) {
    const auto which = analysis::kChartStatRows[l.figure(k)];
    p.setPen(Qt::black);
    p.setFont(font(l.g().text));
    p.drawText(l.cells(k, 0, 9), Qt::AlignLeft | Qt::AlignVCenter, qs(analysis::chartStatCaption(which)));
    p.setFont(font(l.g().ballText));
    for (const auto& stats : l.model().columns)
        if (stats.counted)
            p.drawText(l.cells(k, stats.column, stats.column), Qt::AlignCenter,
                       numberText(analysis::chartStatValue(stats, which)));
}

// Only the prediction row's red caption is drawn here; its balls come from paintBalls.
void paintRowTexts(QPainter& p, const TrendLayout& l, int k) {
    switch (l.kind(k)) {
    case RowKind::Captions: paintCaptions(p, l, k); break;
    case RowKind::Labels: paintLabels(p, l, k); break;
    case RowKind::Draw: paintDrawRow(p, l, k); break;
    case RowKind::Figures: paintFigures(p, l, k); break;
    case RowKind::Prediction:
        p.setPen(colour(analysis::kChartRed));
        p.setFont(font(l.g().text, true));
        p.drawText(l.cells(k, 0, 2), Qt::AlignCenter, QStringLiteral("预测行"));
        break;
    }
}

// row runs from firstDrawnRow to rowCount(). rowCount() selects the prediction balls, and any
// lower row selects that draw's balls.
const std::vector<ChartBall>& ballsOf(const ChartModel& model, int row) {
    return row == model.rowCount() ? model.prediction : model.balls[static_cast<std::size_t>(row)];
}

// The lines between balls, cut back by the ball radius at both ends; every
// line that crosses the exposed rows, wherever its balls are.
void paintLinks(QPainter& p, const TrendLayout& l, const QRect& exposed) {
    if (!l.picture().settings.showLinkLine) return;
    const double radius = l.g().ball / 2.0;
    p.setPen(QPen(colour(l.picture().settings.linkLine), l.g().thickLine()));
    // Every drawn row is walked, not only the exposed ones, because a link whose two balls lie
    // above and below the exposed band still crosses it.
    for (int row = firstDrawnRow(l.model()); row <= l.model().rowCount(); ++row) {
        for (const ChartBall& ball : ballsOf(l.model(), row)) {
            // Links from a row before the first drawn row have no point to start from and are
            // dropped.
            if (!ball.linkFrom || !l.drawn(ball.linkFrom->first)) continue;
            const QPointF from = l.centre(l.rowOfModel(ball.linkFrom->first), ball.linkFrom->second);
            const QPointF to = l.centre(l.rowOfModel(row), ball.column);
            // Only the vertical extent is tested: a line is kept when its y range overlaps the
            // exposed rows.
            if (std::max(from.y(), to.y()) < exposed.top() || std::min(from.y(), to.y()) > exposed.bottom()) continue;
            const QPointF step = to - from;
            const double length = std::hypot(step.x(), step.y());
            // Balls at most a diameter apart leave no segment between their edges.
            if (length <= 2 * radius) continue;
            // Both ends are cut back by the radius so the line stops at each ball's edge: radius 8
            // between (12, 12) and (12, 36) gives length 24, and the line runs from (12, 20) to
            // (12, 28).
            const QPointF cut = step * (radius / length);
            p.drawLine(from + cut, to - cut);
        }
    }
}

// Balls are painted after the links so they sit over the line ends. Each ball is a filled circle
// of diameter g.ball centred in its cell, and its text is fitted to two pixels less than that.
void paintBalls(QPainter& p, const TrendLayout& l, int k) {
    const RowKind kind = l.kind(k);
    if (kind != RowKind::Draw && kind != RowKind::Prediction) return;
    const auto& g = l.g();
    const QFont ballFont = font(g.ballText, true);
    for (const ChartBall& ball : ballsOf(l.model(), kind == RowKind::Draw ? l.modelRow(k) : l.model().rowCount())) {
        const QPointF centre = l.centre(k, ball.column);
        const QRectF circle(centre.x() - g.ball / 2.0, centre.y() - g.ball / 2.0, g.ball, g.ball);
        p.setPen(Qt::NoPen);
        p.setBrush(colour(ball.colour));
        p.drawEllipse(circle);
        const QString text = qs(ball.text);
        p.setPen(Qt::white);
        p.setFont(fitted(ballFont, text, g.ball - 2));
        p.drawText(circle, Qt::AlignCenter, text);
    }
    // Resets the brush so later drawing with this painter is not filled with the last ball colour.
    p.setBrush(Qt::NoBrush);
}

}  // namespace

// Full pixel size of the chart, title area included.
QSize trendSize(const ChartPicture& picture) {
    const TrendLayout layout(picture);
    return {layout.width(), layout.height()};
}

// The call order sets the layering: backgrounds, grid, row texts, links, then balls.
void paintTrend(QPainter& painter, const ChartPicture& picture, const QRect& exposed) {
    const TrendLayout l(picture);
    if (exposed.top() < picture.geometry.titleHeight) paintTitle(painter, picture, l.width());
    const int cell = picture.geometry.cell;
    // Maps exposed pixels to layout rows: title 60, cell 24 and exposed y 100 to 200 give rows 1
    // to 5 (40/24 and 140/24). A top inside the title gives a negative offset, which division
    // truncates toward zero and the clamp holds at 0.
    const int kFrom = std::clamp((exposed.top() - picture.geometry.titleHeight) / cell, 0, l.rowCount() - 1);
    const int kTo = std::clamp((exposed.bottom() - picture.geometry.titleHeight) / cell, 0, l.rowCount() - 1);
    // An exposed area wholly inside the title needs no rows.
    if (exposed.bottom() < picture.geometry.titleHeight) return;
    for (int k = kFrom; k <= kTo; ++k) paintBackground(painter, l, k);
    paintGrid(painter, l, kFrom, kTo);
    for (int k = kFrom; k <= kTo; ++k) paintRowTexts(painter, l, k);
    paintLinks(painter, l, exposed);
    for (int k = kFrom; k <= kTo; ++k) paintBalls(painter, l, k);
}

}  // namespace cf::ui::chart_paint
