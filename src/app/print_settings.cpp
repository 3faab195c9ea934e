/*
 * Reads and writes the print dialog's choices and maps the stored item indexes to the column count
 * and blank-line interval. writePrintSettings sets all four keys inside one update call on the
 * configuration file.
 */
#include "app/print_settings.h"

namespace cf::app {

namespace {

template <std::size_t N>
int itemAt(const std::array<int, N>& items, int index, int defaultIndex) {
    // An out-of-range index falls back to the key's default, which is itself an index. The columns
    // default of 7 gives item 8, and the spacing default of 4 gives item 5, so a stored column
    // index of 20 yields 8.
    const bool inside = index >= 0 && static_cast<std::size_t>(index) < N;
    return items[static_cast<std::size_t>(inside ? index : defaultIndex)];
}

}  // namespace

int PrintSettings::columns() const {
    return itemAt(kPrintColumnItems, columnIndex, config::kPrintColumns.def);
}

int PrintSettings::spacing() const {
    return itemAt(kPrintSpacingItems, spacingIndex, config::kPrintSpacing.def);
}

PrintSettings readPrintSettings(const base::TExtIniFile& ini) {
    return {readKey(ini, config::kPrintColumns), readKey(ini, config::kPrintSpacing),
            readKey(ini, config::kPrintChipSettings), readKey(ini, config::kPrintFilterSettings)};
}

base::Status writePrintSettings(base::TExtIniFile& ini, const PrintSettings& settings) {
    return ini.update([&](base::TExtIniFile& edited) {
        setKey(edited, config::kPrintColumns, settings.columnIndex);
        setKey(edited, config::kPrintSpacing, settings.spacingIndex);
        setKey(edited, config::kPrintChipSettings, settings.chipSettings);
        setKey(edited, config::kPrintFilterSettings, settings.filterSettings);
    });
}

}  // namespace cf::app
