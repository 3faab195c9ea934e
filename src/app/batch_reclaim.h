#pragma once
// The filtered-out view's work without its window: the codes the last run
// removed, the digit query, the filter memo and 回收 giving codes back.

#include <string>
#include <string_view>
#include <vector>

#include "base/status.h"
#include "core/bets/working_files.h"
#include "core/filters/filter_factory.h"

namespace cf::app {

// Every line of "~FltTZ.3d" (empty lines included); none when it cannot be read.
std::vector<std::string> removedLines(const bets::WorkingFiles& files);

// "查询选择": each of the three texts equals the line's character at its
// place, "*" matching anything.
bool matchesDigits(std::string_view line, std::string_view hundreds, std::string_view tens, std::string_view ones);

// One entry per filter: its name, two characters of code 7 and its settings.
std::vector<std::string> filterMemoLines(const filters::TFilterFactory3D& factory);

// Appends the reclaimed codes to "~CurTZ.3d"; "~FltTZ.3d" stays as it is,
// so they are listed again at the next opening.
base::Status reclaimCodes(const bets::WorkingFiles& files, const std::vector<std::string>& codes);

}  // namespace cf::app
