/*
 * Turns dialog settings into text and back. compose writes the E and S range lines when ticked,
 * then each condition line, all ended by CR LF. parse takes an E line and then an S line off the
 * front and splits the rest into condition lines.
 */
#include "app/filter_dialogs/dialog_settings_text.h"

#include "core/filters/settings_text.h"

namespace cf::app {

namespace {

std::string rangeLine(char letter, const ToleranceFields& fields) {
    return std::string(1, letter) + "|" + std::to_string(fields.min) + "-" + std::to_string(fields.max) + "\r\n";
}

// Cuts the first line off `rest` (up to the first CR, else the first ";");
// when it is a range line of `letter` fills `fields` and keeps the cut.
void takeRangeLine(std::string_view& rest, char letter, ToleranceFields& fields) {
    size_t end = rest.find('\r');
    // With no CR in the text, a ";" ends the first line.
    if (end == std::string_view::npos) end = rest.find(';');
    const std::string_view first = rest.substr(0, end);
    filters::RangeLine range;
    fields.ticked = filters::ParseRangeLine(first, letter, range);
    // A line that is not this letter's range leaves rest untouched, so the next reader still sees
    // it.
    if (!fields.ticked) return;
    fields.min = range.min;
    fields.max = range.max;
    rest = end == std::string_view::npos ? std::string_view{} : rest.substr(end + 1);
    // Drops the LF of a CR LF pair.
    if (!rest.empty() && rest.front() == '\n') rest.remove_prefix(1);
}

}  // namespace

std::string composeDialogSettings(const DialogSettings& settings, bool superEnabled) {
    // No conditions means no text, even when a tolerance is ticked.
    if (settings.lines.empty()) return {};
    std::string text;
    if (settings.own.ticked) text += rangeLine('E', settings.own);
    if (superEnabled && settings.super.ticked) text += rangeLine('S', settings.super);
    for (const std::string& line : settings.lines) text += line + "\r\n";
    return text;
}

std::optional<DialogSettings> parseDialogSettings(std::string_view text) {
    if (text.empty()) return std::nullopt;
    DialogSettings settings;
    takeRangeLine(text, 'E', settings.own);
    // Reads what the E step left, so an "S|" line is found only right after an E line or at the
    // very start.
    takeRangeLine(text, 'S', settings.super);
    settings.lines = filters::splitSettingsLines(text);
    return settings;
}

}  // namespace cf::app
