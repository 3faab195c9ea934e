// The lines of each validation mode.

#include "app/validation_lines.h"

#include "analysis/validation_report.h"
#include "core/bets/bet_file.h"
#include "core/bets/working_files.h"

namespace cf::app {

namespace {

// The lines of a working bet file, or the message when it does not exist.
ValidationLines fileLines(const std::filesystem::path& file, std::string_view missing, bool showAll) {
    // A missing file gives its message as information, not as a warning. A file that exists but
    // cannot be read gives an empty list with no message, so the run goes ahead without lines.
    if (!std::filesystem::exists(file)) return {{}, showAll, std::string(missing), false};
    return {bets::readCodeLines(file).value_or(bets::CodeList{}), showAll, {}, false};
}

}  // namespace

// The working bet files are found from the program folder in the source. The current set always
// shows every result and the removed set never does. History always shows all, and the single code
// follows its checkbox.
ValidationLines gatherValidationLines(ValidateMode mode, const ValidationSource& source) {
    const base::ProgramFolder folder(source.programFolder);
    const auto files = bets::WorkingFiles::in(folder);
    switch (mode) {
        case ValidateMode::Single:
            // Only an incomplete single code produces a warning; every other stopping message is
            // information.
            if (source.singleCode.empty()) return {{}, source.showAllSingle, std::string(kIncompleteSingleCode), true};
            return {{source.singleCode}, source.showAllSingle, {}, false};
        case ValidateMode::BeforeFilter: return fileLines(files.current, kNoCurrentBets, true);
        case ValidateMode::Removed: return fileLines(files.removed, kNoRemovedBets, false);
        case ValidateMode::History:
            return {analysis::historyLines(source.history, source.selectedIssue, source.historyCount), true, {}, false};
    }
    // Reached only for a value outside the enum, such as a Tag of 7 cast in. It gives no lines and
    // no message, so ok() is true.
    return {};
}

}  // namespace cf::app
