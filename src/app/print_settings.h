#pragma once
// The print dialog's choices in the configuration file, section
// "frmPrintSet": the listing's column count and blank-line interval (stored
// as item indexes of their lists) and what "打印投注设置" writes.

#include <array>
#include <string_view>

#include "app/config_keys.h"
#include "base/ext_ini_file.h"
#include "base/status.h"

namespace cf::app {

inline constexpr std::string_view kPrintSetSection = "frmPrintSet";

namespace config {
inline constexpr IntKey kPrintColumns{kPrintSetSection, "cbxCol", 7};
inline constexpr IntKey kPrintSpacing{kPrintSetSection, "cbxLines", 4};
inline constexpr BoolKey kPrintChipSettings{kPrintSetSection, "cbxSetChip", true};
inline constexpr BoolKey kPrintFilterSettings{kPrintSetSection, "cbxSetFilter", true};
}  // namespace config

// The items of "投注结果列数：" and "空行间隔：".
inline constexpr std::array<int, 9> kPrintColumnItems{1, 2, 3, 4, 5, 6, 7, 8, 9};
inline constexpr std::array<int, 16> kPrintSpacingItems{1, 2, 3, 4, 5, 6, 7, 8, 9, 10,
                                                        20, 50, 100, 1000, 10000, 100000};

struct PrintSettings {
    int columnIndex = config::kPrintColumns.def;
    int spacingIndex = config::kPrintSpacing.def;
    bool chipSettings = config::kPrintChipSettings.def;
    bool filterSettings = config::kPrintFilterSettings.def;

    // The chosen items; an index outside its list counts as the default.
    int columns() const;
    int spacing() const;
};

PrintSettings readPrintSettings(const base::TExtIniFile& ini);
base::Status writePrintSettings(base::TExtIniFile& ini, const PrintSettings& settings);

}  // namespace cf::app
