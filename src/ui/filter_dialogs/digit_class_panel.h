#pragma once
// The panel beside a feature or group list that names the digits of each
// class the chosen name splits them into (the history classes as they
// stand at the selected issue).

#include <QLabel>

#include <string_view>

#include "core/number/indicator_context.h"

namespace cf::ui {

class DigitClassPanel : public QLabel {
    Q_OBJECT
public:
    DigitClassPanel(const number::IndicatorContext& indicators, QWidget* parent = nullptr);

    // Empty for a name without digit classes.
    void showClassesOf(std::string_view name);

private:
    const number::IndicatorContext& indicators_;
};

}  // namespace cf::ui
