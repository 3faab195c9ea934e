/*
 * Builds the assistants' table page by filling the template from the statistics template folder
 * with the table's caption and rows. It creates the page file's folder, then writes the page as
 * GBK; the result holds the UTF-8 HTML, the path and the write status.
 */
#include "app/assistant_page.h"

#include "analysis/stat_pages.h"
#include "app/stat_templates.h"
#include "base/atomic_file.h"
#include "base/gbk.h"
#include "base/text_file.h"

namespace cf::app {

BuiltPage writeAssistantPage(const base::ProgramFolder& folder, const analysis::AssistantTable& table) {
    const auto templ = base::readTextFile(folder.path(kStatTemplateFolder) / kAssistantTemplate);
    BuiltPage built;
    built.html = analysis::fillStatTemplate(templ.value_or(""), analysis::StatPage{table.caption, table.rows});
    built.file = folder.path(kStatPageFile);
    std::error_code ec;
    std::filesystem::create_directories(built.file.parent_path(), ec);
    built.status = base::writeFileAtomically(built.file, base::utf8ToGbk(built.html));
    return built;
}

}  // namespace cf::app
