// The plan file (.3dp) and the filter settings file (.flt): any file reads
// or is refused with a message; a plan read, saved, read and saved again
// gives the same file twice; and the filters it holds judge every code.

#include <vector>

#include "app/filter_panel.h"
#include "app/plan_commands.h"
#include "core/bets/chip_in.h"
#include "core/filters/filter_factory.h"
#include "core/number/code.h"
#include "fuzz_support.h"

namespace {

using namespace cf;
using cf::fuzz::scratch;

struct Plan {
    bets::TChipIn chip{{scratch() / "~CurTZ.3d", scratch() / "~TempTZ.3d", scratch() / "~FltTZ.3d",
                        scratch() / "~AbsKeepChip.dat", scratch() / "~undo1.int"},
                       "2024-01-01"};
    filters::TFilterFactory3D factory{scratch().path()};
    app::FilterPanel panel;

    bool read(const std::filesystem::path& file) { return app::readPlanFile(file, chip, factory, panel).ok(); }
    std::string written(const std::string& name) {
        const auto file = scratch() / name;
        FUZZ_CHECK(app::writePlanFile(file, chip, factory, panel).ok());
        return cf::fuzz::readBytes(file);
    }
};

const number::IndicatorContext& history() {
    static const std::vector<number::Draw> draws = {
        {"240101001", "123", "", "2024-01-01 10:00:00"}, {"240101002", "456", "", "2024-01-01 10:10:00"},
        {"240101003", "789", "", "2024-01-01 10:20:00"}, {"240101004", "012", "", "2024-01-01 10:30:00"},
        {"240101005", "335", "", "2024-01-01 10:40:00"}, {"240101006", "998", "", "2024-01-01 10:50:00"},
    };
    static const number::IndicatorContext context{"240101007", "998", draws, 1};
    return context;
}

// The filters the panel builds, prepared as a run prepares them, judge every
// code; a kind that is not available ends the run with its message.
void judgeAll(filters::TFilterFactory3D& factory) {
    const filters::FilterContext context{history(), scratch().path()};
    try {
        if (!factory.PrepareAll(context, [](const std::string&) { return true; })) return;
        for (int n = 0; n < number::kCodeCount; ++n) (void)factory.IsRemoved(number::codeText(n));
    } catch (const filters::FilterError&) {
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const auto file = cf::fuzz::inputFile("in.3dp", data, size);

    filters::TFilterFactory3D flt(scratch().path());
    try {
        flt.LoadFromFile(file);
        judgeAll(flt);
    } catch (const filters::FilterFileError&) {
    }

    Plan first;
    if (!first.read(file)) return 0;
    const std::string saved = first.written("first.3dp");
    Plan second;
    FUZZ_CHECK(second.read(scratch() / "first.3dp"));
    FUZZ_CHECK(second.written("second.3dp") == saved);

    app::buildFilters(second.factory, second.panel);
    judgeAll(second.factory);
    return 0;
}
