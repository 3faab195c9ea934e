#pragma once
// "打印投注设置": the current bet settings and filter conditions, as the plan
// file keeps them, into "~CurChip.txt" for the text editor. Either part can
// be left out; with both left out the file is empty.

#include <filesystem>
#include <string_view>

#include "app/filter_panel.h"
#include "base/status.h"
#include "core/bets/chip_in.h"
#include "core/filters/filter_factory.h"

namespace cf::app {

inline constexpr std::string_view kCurChipName = "~CurChip.txt";

struct ChipSettingsParts {
    bool chip = true;    // "用户投注条件设置"
    bool filter = true;  // "用户过滤条件设置"
};

base::Status writeChipSettingsText(const std::filesystem::path& file, const bets::TChipIn& chip,
                                   filters::TFilterFactory3D& factory, const FilterPanel& panel,
                                   ChipSettingsParts parts);

}  // namespace cf::app
