/*
 * Moves the main window's filter conditions between a FilterPanel, a filter factory and the two
 * sections of an ini file. writeFilterSettings first has buildFilters fill the factory from the
 * panel, lets the factory write the filter section, then writes the tolerance keys.
 * readFilterSettings restores the tolerance first, then rebuilds the factory's filters from the
 * filter section's keys and ticks each panel row whose name is one of those keys. The names
 * counted toward the total tolerance travel as one string, each row name followed by '|'.
 */
#include "app/filter_settings_file.h"

#include "core/filters/comm_filter.h"
#include "core/filters/settings_text.h"

namespace cf::app {

namespace {

using filters::kToleranceSection;

// Collects the names of rows and plugin rows marked for tolerance, each followed by '|' (rows A
// and C give "A|C|"), then appends the common filter's own part.
std::string countedNames(const FilterPanel& panel) {
    std::string names;
    for (const auto& row : panel.rows) {
        if (row.tolerance) names += row.name + "|";
    }
    for (const auto& row : panel.plugins) {
        if (row.tolerance) names += row.name + "|";
    }
    return names + panel.common.toleranceRows();
}

bool listedIn(const std::string& names, const std::string& name) {
    // Prefixing '|' lets the first name match like the others: in "A|BC|", "B" finds no "|B|"
    // while "BC" finds "|BC|".
    return ("|" + names).find("|" + name + "|") != std::string::npos;
}

// A total tolerance box keeps only the values it offers ("0" to "60").
std::string totalBoxValue(const std::string& text) {
    // The round trip through to_string rejects any text that is not the plain decimal form of a
    // number from 0 to 60, so "05" or "61" gives empty.
    auto n = filters::parseInteger(text);
    return n && *n >= 0 && *n <= 60 && std::to_string(*n) == text ? text : "";
}

void readTotalTolerance(FilterPanel& panel, const base::TExtIniFile& ini) {
    // Without "Y" the panel keeps its current tolerance state; when the keys are missing, Min and
    // Max fall back to "0" and "4".
    if (ini.readString(kToleranceSection, "总容错", "N") != "Y") return;
    panel.setTotalOn(true);
    panel.totalMin = totalBoxValue(ini.readString(kToleranceSection, "Min", "0"));
    panel.totalMax = totalBoxValue(ini.readString(kToleranceSection, "Max", "4"));
    const std::string counted = ini.readString(kToleranceSection, "设置容错", "");
    // Rows already marked stay marked, because the file only adds names and never clears a row's
    // tolerance.
    for (auto& row : panel.rows) row.tolerance = row.tolerance || listedIn(counted, row.name);
    for (auto& row : panel.plugins) row.tolerance = row.tolerance || listedIn(counted, row.name);
    panel.common.applyToleranceRows(counted);
}

}  // namespace

void writeFilterSettings(filters::TFilterFactory3D& factory, const FilterPanel& panel, base::TExtIniFile& ini) {
    // buildFilters runs first so that the filter section is written from filters that match the
    // panel.
    buildFilters(factory, panel);
    factory.writeFilterSection(ini);
    if (panel.totalOn()) {
        ini.setString(kToleranceSection, "总容错", "Y");
        ini.setString(kToleranceSection, "Min", panel.totalMin);
        ini.setString(kToleranceSection, "Max", panel.totalMax);
        ini.setString(kToleranceSection, "设置容错", countedNames(panel));
    } else {
        // When the total tolerance is off, Min and Max stay as they are in the file, and the
        // counted list is set to "N" rather than emptied.
        ini.setString(kToleranceSection, "总容错", "N");
        ini.setString(kToleranceSection, "设置容错", "N");
    }
}

void readFilterSettings(filters::TFilterFactory3D& factory, FilterPanel& panel, const base::TExtIniFile& ini) {
    // Tolerance is read first; loadRow below touches only ticked and text, so the tolerance marks
    // set here survive.
    readTotalTolerance(panel, ini);
    std::vector<std::string> keys;
    ini.readSection(filters::kFilterSection, keys);
    // Clearing first keeps filters from an earlier load from remaining; each key then creates one
    // filter whose settings are the key's raw value.
    factory.ClearFilters();
    for (const auto& key : keys) factory.CreateFilter(key).Settings = ini.readString(filters::kFilterSection, key, "");
    panel.common.loadSettings(ini.readString(filters::kFilterSection, filters::kCommonFilterName, ""));
    auto loadRow = [&](FilterRow& row) {
        // A row with no key in the file ends unticked with empty text; a row with a key gets its
        // text from StoreSettingsText applied to the value's memory form.
        row.ticked = false;
        row.text.clear();
        for (const auto& key : keys) {
            if (key != row.name) continue;
            row.ticked = true;
            row.text = factory.StoreSettingsText(filters::toMemoryForm(ini.readString(filters::kFilterSection, key, "")), key);
        }
    };
    for (auto& row : panel.rows) loadRow(row);
    for (auto& row : panel.plugins) loadRow(row);
}

}  // namespace cf::app
