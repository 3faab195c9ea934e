/*
 * The three kind operations throw FilterError here, so a bare TFilter, the placeholder, fails any
 * use, while Prepare, the tolerance fold and Diagnose are shared by every kind. Prepare resets the
 * per-run state and then hands over to the kind's ParseSettings; Check later relies on the
 * tolerance values left there.
 */
#include "core/filters/filter.h"

#include <fmt/format.h>

#include "core/filters/settings_text.h"

namespace cf::filters {

namespace {

[[noreturn]] void unavailable(const std::string& name) {
    throw FilterError("过滤器“" + name + "”不可用");
}

}  // namespace

int TFilter::CountFailures(std::string_view) const {
    unavailable(Name);
}

void TFilter::DebugCheck(std::string_view, bool, TDebugResult&) const {
    unavailable(Name);
}

bool TFilter::ParseSettings(const FilterContext&) {
    unavailable(Name);
}

bool TFilter::Prepare(const FilterContext& context) {
    UnreadableLine.clear();
    // A blank text fails before any reset, leaving Prepared and the tolerance as an earlier call
    // left them.
    if (trimBlanks(Settings).empty()) return false;
    HasOwnTolerance = false;
    OwnMin = 0;
    OwnMax = 0;
    // Prepared is set before ParseSettings so a kind may clear it again; a failing ParseSettings
    // otherwise leaves it true.
    Prepared = true;
    return ParseSettings(context);
}

bool TFilter::ParseOwnTolerance(std::string_view line) {
    RangeLine range;
    bool ok = ParseRangeLine(line, 'e', range);
    // A line without '-' returns false after parsing, leaving HasOwnTolerance and the bounds
    // untouched.
    if (line.find('-') == std::string_view::npos) return false;
    HasOwnTolerance = range.present;
    if (range.present) {
        OwnMin = range.min;
        OwnMax = range.max;
    }
    return ok;
}

bool TFilter::unreadable(std::string_view line) {
    // Only the first unreadable line is kept until Prepare clears it.
    if (UnreadableLine.empty()) UnreadableLine = line;
    return false;
}

int TFilter::ApplyOwnTolerance(int count) const {
    if (count == kRemoveAtOnce) return kRemoveAtOnce;
    // With an own tolerance of 2-4, a count of 3 passes, while 0 and 5 both fail, so too few
    // failures fail as well.
    if (HasOwnTolerance) return count < OwnMin || count > OwnMax ? 1 : 0;
    return count > 0 ? 1 : 0;
}

void TFilter::Diagnose(std::string_view code, bool showAll, TDebugResult& result) const {
    // Only the counters and texts are reset; FltName and TotalErr keep their values until set
    // below.
    result.Items.clear();
    result.ErrCount = 0;
    result.SupErrCount = 0;
    result.DebugText.clear();
    result.ErrRange.clear();
    DebugCheck(code, showAll, result);
    // A check that filled ErrRange, such as a plug-in's, supplied its own verdict, so it is kept.
    if (!result.ErrRange.empty()) return;

    result.FltName = Name;
    const int e = result.ErrCount;
    const int s = result.SupErrCount;
    // Super failures beyond SuperMax, or any with no super tolerance, fail the filter; the two
    // lines after this choice can still override it.
    if (s > 0 && (!HasSuperTolerance || s > SuperMax)) {
        result.TotalErr = 1;
    } else if (HasOwnTolerance) {
        result.TotalErr = e < OwnMin || e > OwnMax ? 1 : 0;
    } else {
        result.TotalErr = e > 0 ? 1 : 0;
    }
    const bool both = HasOwnTolerance && HasSuperTolerance;
    if (both) result.TotalErr = s < SuperMin || s > SuperMax ? 1 : 0;
    // The common filter contributes its raw failure count, matching how its Check counts.
    if (Name == "常规过滤") result.TotalErr = e;

    result.ErrRange = HasOwnTolerance ? fmt::format("本容:{}-{}", OwnMin, OwnMax) : "本容(无)";
    result.ErrRange += both ? fmt::format("\r\n超容:{}-{}", SuperMin, SuperMax) : "\r\n超容(无)";
}

}  // namespace cf::filters
