/*
 * Writes the chosen parts of the bet and filter settings into an INI file that starts empty,
 * turning an exception from building a filter into a failed status.
 */
#include "app/print_chip_settings.h"

#include <exception>

#include "app/filter_settings_file.h"
#include "base/ext_ini_file.h"

namespace cf::app {

base::Status writeChipSettingsText(const std::filesystem::path& file, const bets::TChipIn& chip,
                                   filters::TFilterFactory3D& factory, const FilterPanel& panel,
                                   ChipSettingsParts parts) {
    try {
        return base::TExtIniFile(file, base::TExtIniFile::Start::Empty).update([&](base::TExtIniFile& ini) {
            // Bet sections come before the filter sections, the same order writePlanFile uses.
            if (parts.chip) chip.writeSettings(ini);
            if (parts.filter) writeFilterSettings(factory, panel, ini);
        });
    } catch (const std::exception& e) {  // a filter that cannot be built
        return base::Status::failure(e.what());
    }
}

}  // namespace cf::app
