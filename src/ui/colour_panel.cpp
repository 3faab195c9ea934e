/*
 * Each colour panel is a button painted through a style sheet. A click opens a non-native colour
 * dialog, and only on acceptance is the new colour packed into the caller's variable and the
 * button repainted. Cancelling changes neither.
 */
#include "ui/colour_panel.h"

#include <QColorDialog>

#include "ui/chart_paint_tools.h"

namespace cf::ui {

namespace {

analysis::ChartColour chartColour(const QColor& c) {
    // Red goes in bits 0-7, green in 8-15 and blue in 16-23, so (255, 128, 0) packs to 0x0080FF.
    return static_cast<analysis::ChartColour>(c.red()) | static_cast<analysis::ChartColour>(c.green()) << 8 |
           static_cast<analysis::ChartColour>(c.blue()) << 16;
}

void showColour(QPushButton* panel, analysis::ChartColour colour) {
    panel->setStyleSheet(QStringLiteral("QPushButton { background: %1; border: 1px solid gray; }")
                             .arg(chart_paint::colour(colour).name()));
}

void chooseColour(QPushButton* panel, analysis::ChartColour& colour) {
    QColorDialog dialog(chart_paint::colour(colour), panel->window());
    dialog.setOption(QColorDialog::DontUseNativeDialog);
    if (dialog.exec() != QDialog::Accepted) return;
    colour = chartColour(dialog.currentColor());
    showColour(panel, colour);
}

}  // namespace

QPushButton* colourPanel(const char* name, analysis::ChartColour& colour, QWidget* parent) {
    auto* panel = new QPushButton(parent);
    panel->setObjectName(QString::fromLatin1(name));
    panel->setFixedSize(48, 22);
    // Not auto-default, so Enter in the settings dialog does not open the colour dialog from a
    // focused panel.
    panel->setAutoDefault(false);
    showColour(panel, colour);
    QObject::connect(panel, &QPushButton::clicked, panel, [panel, target = &colour] { chooseColour(panel, *target); });
    return panel;
}

}  // namespace cf::ui
