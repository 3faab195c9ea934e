#pragma once
// The assistants' table view: the page template "StatMod.htm" of "Soft/Mod"
// filled with a table's caption and rows and written to "Soft/~temp.htm".

#include "analysis/assistant_table.h"
#include "app/stat_page_files.h"
#include "base/program_folder.h"

namespace cf::app {

inline constexpr std::string_view kAssistantTemplate = "StatMod.htm";

// An empty template when the file is missing; a failure when the page
// cannot be written.
BuiltPage writeAssistantPage(const base::ProgramFolder& folder, const analysis::AssistantTable& table);

}  // namespace cf::app
