// The report file: GBK, as its charset declaration says, replaced at once so
// the browser never loads half a page.

#include "analysis/validation_report.h"
#include "base/atomic_file.h"
#include "base/gbk.h"

namespace cf::analysis {

base::Status writeReportFile(const std::filesystem::path& file, const std::string& markup) {
    return base::writeFileAtomically(file, base::utf8ToGbk(markup));
}

}  // namespace cf::analysis
