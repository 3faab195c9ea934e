#pragma once
// "选择号码": a small modal dialog of ten digit tick boxes (chkDigit0 ...
// chkDigit9), preset with the digits of a text.

#include <optional>
#include <string>
#include <string_view>

class QWidget;

namespace cf::ui {

// The ticked digits ascending; nothing when the picker is cancelled.
std::optional<std::string> pickDigits(std::string_view preset, QWidget* parent);

}  // namespace cf::ui
