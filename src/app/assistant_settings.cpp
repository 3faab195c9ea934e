/*
 * Reads and writes the assistant settings under the system section; a missing key takes the
 * matching field of the given defaults.
 */
#include "app/assistant_settings.h"

#include "app/chart_settings.h"
#include "app/config_keys.h"

namespace cf::app {

namespace {

constexpr std::string_view kSection = config::kSystem;

}  // namespace

AssistantSettings defaultAssistantSettings() { return {}; }

// Differs from the plain defaults only in the range length, 30 instead of 50.
AssistantSettings assistantDialogDefaults() {
    AssistantSettings s;
    s.rangeLength = 30;
    return s;
}

AssistantSettings readAssistantSettings(const base::TExtIniFile& ini, const AssistantSettings& defaults) {
    AssistantSettings s;
    s.rangeLength = ini.readInteger(kSection, "StatIssue", defaults.rangeLength);
    s.lineWidth = ini.readInteger(kSection, "LineWidth", defaults.lineWidth);
    s.lineColour = readColour(ini, "LineColor", defaults.lineColour);
    s.background = readColour(ini, "BgColor", defaults.background);
    return s;
}

base::Status writeAssistantSettings(base::TExtIniFile& ini, const AssistantSettings& s) {
    // All four keys are set inside one update call, so they are written together; the colours are
    // stored as their integer values.
    return ini.update([&](base::TExtIniFile& edited) {
        edited.setInteger(kSection, "StatIssue", s.rangeLength);
        edited.setInteger(kSection, "LineWidth", s.lineWidth);
        edited.setInteger(kSection, "LineColor", static_cast<int>(s.lineColour));
        edited.setInteger(kSection, "BgColor", static_cast<int>(s.background));
    });
}

}  // namespace cf::app
