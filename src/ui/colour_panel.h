#pragma once
// A settings dialog's colour panel: a small button showing the colour,
// which opens the colour dialog on click and keeps the chosen colour in
// the variable it edits (red in the lowest byte).

#include <QPushButton>

#include "analysis/chart_catalogue.h"

namespace cf::ui {

// `colour` must outlive the panel.
QPushButton* colourPanel(const char* name, analysis::ChartColour& colour, QWidget* parent);

}  // namespace cf::ui
