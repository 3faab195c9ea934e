#pragma once
// What the chart painters share: colours, fonts, the title area and the
// painters of each chart kind.

#include <QColor>
#include <QFont>
#include <QRect>
#include <QSize>
#include <QString>

#include "ui/chart_painter.h"

class QPainter;

namespace cf::ui::chart_paint {

QColor colour(analysis::ChartColour c);

inline const QColor kGridGrey{0xC0, 0xC0, 0xC0};
inline const QColor kMissGrey{0x80, 0x80, 0x80};
inline const QColor kTooltip{0xFF, 0xFF, 0xE1};
inline const QColor kMoneyGreen{0xC0, 0xDC, 0xC0};

// A font of `points` as the classic desktop shows it (96 dots per inch), so
// the picture is the same on every screen.
QFont font(int points, bool bold = false);
QFont titleFont(const ChartPicture& picture);
// `f`, made smaller until `text` fits `width` pixels.
QFont fitted(QFont f, const QString& text, int width);

// The title area: the game name and the chart title, the credit block at its right.
void paintTitle(QPainter& painter, const ChartPicture& picture, int width);

QSize trendSize(const ChartPicture& picture);
void paintTrend(QPainter& painter, const ChartPicture& picture, const QRect& exposed);

QSize barsSize(const ChartPicture& picture);
void paintBars(QPainter& painter, const ChartPicture& picture, const QRect& exposed);

QSize distributionSize(const ChartPicture& picture);
void paintDistribution(QPainter& painter, const ChartPicture& picture, const QRect& exposed);

QSize tableSize(const ChartPicture& picture);
void paintTable(QPainter& painter, const ChartPicture& picture, const QRect& exposed);

}  // namespace cf::ui::chart_paint
