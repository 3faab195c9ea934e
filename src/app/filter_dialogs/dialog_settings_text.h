#pragma once
// The settings text an editing dialog shows and returns: an optional own
// tolerance line "E|min-max", an optional super tolerance line "S|min-max",
// then one condition line each, every line ended by CR LF.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace cf::app {

struct ToleranceFields {
    bool ticked = false;
    int min = 0;
    int max = 0;
};

struct DialogSettings {
    ToleranceFields own;
    ToleranceFields super;
    std::vector<std::string> lines;
};

// Empty when there is no condition line; the super tolerance only counts
// when `superEnabled` (its tick box is shown and usable).
std::string composeDialogSettings(const DialogSettings& settings, bool superEnabled);

// Nothing for an empty text (the dialog then keeps its state). A first line
// that is no "E|" line unticks the own tolerance, likewise for "S|".
std::optional<DialogSettings> parseDialogSettings(std::string_view text);

}  // namespace cf::app
