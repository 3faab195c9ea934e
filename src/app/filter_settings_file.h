#pragma once
// The filter conditions of the main window in a settings file (.flt) or a
// plan file: section "过滤" (one key per filter) and section "容错" (the
// total tolerance and the names counted toward it).

#include "app/filter_panel.h"
#include "base/ext_ini_file.h"
#include "core/filters/filter_factory.h"

namespace cf::app {

// Builds the filters from the panel and sets both sections in memory; the
// caller saves.
void writeFilterSettings(filters::TFilterFactory3D& factory, const FilterPanel& panel, base::TExtIniFile& ini);

// Loads both sections into the panel (and the factory): the total tolerance
// only when the file sets one, every row from its key.
void readFilterSettings(filters::TFilterFactory3D& factory, FilterPanel& panel, const base::TExtIniFile& ini);

}  // namespace cf::app
