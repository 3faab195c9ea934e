#pragma once
// TFilter: the base of every filter kind. A filter reads its conditions from
// a settings text, counts how many of them a code fails, and folds that
// count through its own tolerance ("E|" line) into 0 or 1.

#include <stdexcept>
#include <string>
#include <string_view>

#include "core/filters/debug_result.h"
#include "core/filters/filter_context.h"

namespace cf::filters {

// Removes the code whatever the tolerances.
inline constexpr int kRemoveAtOnce = 999999;

// An operation a filter cannot do (the placeholder of a kind that is not
// available); it ends a run with its failure message.
class FilterError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class TFilter {
public:
    // A bare TFilter is the placeholder for names without a filter kind.
    explicit TFilter(std::string name = "过滤") : Name(std::move(name)) {}
    virtual ~TFilter() = default;
    TFilter(const TFilter&) = delete;
    TFilter& operator=(const TFilter&) = delete;

    std::string Name;
    std::string Settings;
    bool InTotalTolerance = false;
    bool HasOwnTolerance = false;
    int OwnMin = 0;
    int OwnMax = 0;
    bool HasSuperTolerance = false;
    int SuperMin = 0;
    int SuperMax = 0;
    bool Prepared = false;
    // The first line the last Prepare could not read; empty when every line
    // read (the filter may still be invalid, for want of draws, say).
    std::string UnreadableLine;

    // The number of conditions the code fails; kRemoveAtOnce removes it.
    virtual int CountFailures(std::string_view code) const;
    // One row per condition (failing ones only unless showAll).
    virtual void DebugCheck(std::string_view code, bool showAll, TDebugResult& result) const;
    // Turns Settings into the kind's conditions, working out once whatever
    // they take from the context; false when invalid. The context is not
    // kept: a prepared filter judges codes on its own.
    virtual bool ParseSettings(const FilterContext& context);

    // 0 passes, 1 fails, kRemoveAtOnce; the raw count when not Prepared.
    int Check(std::string_view code) const { return Prepared ? ApplyOwnTolerance(CountFailures(code)) : CountFailures(code); }
    // Once before a run; false for an empty or invalid settings text.
    bool Prepare(const FilterContext& context);
    // A context made for the call alone is a mistake in waiting: the history
    // it names must outlive the preparation.
    bool Prepare(FilterContext&&) = delete;
    bool ParseOwnTolerance(std::string_view line);
    int ApplyOwnTolerance(int count) const;
    // The per-filter check of validation, with its verdict and range text.
    void Diagnose(std::string_view code, bool showAll, TDebugResult& result) const;

protected:
    // For a kind's ParseSettings: remembers `line` as unreadable (the first
    // such line counts) and returns false.
    bool unreadable(std::string_view line);
};

}  // namespace cf::filters
