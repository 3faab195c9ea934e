#pragma once
// "绝对保留投注": the bets every filtering run and list operation puts back.
// The list is kept expanded in "~AbsKeepChip.dat", one bet per line, which
// the bet set reads as its extra codes.

#include <filesystem>
#include <string>
#include <variant>
#include <vector>

#include "base/status.h"
#include "core/bets/bet_generation.h"
#include "core/bets/code_conversions.h"
#include "tools/edit_lines_file.h"

namespace cf::tools {

// The list item of a digit selection: the code when every position holds
// one digit, else the selections joined with ","; the message of the first
// empty position when one is empty.
std::variant<std::string, bets::EmptyPosition> absKeepItem(const bets::Selections& selections);

// An item without "," stays as it is; a compound "A,B,C" becomes its codes.
// First occurrences in order; later duplicates dropped.
bets::CodeList expandAbsKeep(const std::vector<std::string>& items);

// The list's items from a file (the working list or one the user saved);
// none when the file does not exist.
LinesRead readAbsKeepItems(const std::filesystem::path& file);

// The expanded items, one per line (the working list, or "保存").
base::Status writeAbsKeep(const std::filesystem::path& file, const std::vector<std::string>& items);

}  // namespace cf::tools
