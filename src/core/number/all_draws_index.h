#pragma once
// The distinct values (results or trial numbers) of every record before an
// issue, for 历史开奖's window "所有" prepared again and again over one
// history (a backtest moves the issue through a long history, and every run
// prepares its filters anew: the history's IssueCache keeps one). Built once
// per history: when its issues ascend, the records before an issue are a
// prefix found by binary search, and a value occurs in that prefix when its
// first record lies in it.

#include <array>
#include <cstddef>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "core/number/code.h"
#include "core/number/draw.h"

namespace cf::number {

class AllDrawsIndex {
public:
    // The distinct non-empty values of the records before `issue`, when the
    // history's issues ascend and the window covers all of them; nothing
    // otherwise (the caller walks the history then).
    std::optional<std::vector<std::string>> valuesBefore(std::span<const Draw> history,
                                                         std::string_view issue, bool useTry, int window);

private:
    struct FirstRecords {
        std::array<std::size_t, kCodeCount> ofCode{};              // kNever when it never occurs
        std::vector<std::pair<std::size_t, std::string>> ofOtherValue;  // values that are no code
    };
    static constexpr std::size_t kNever = static_cast<std::size_t>(-1);

    bool builtFor(std::span<const Draw> history) const;
    void build(std::span<const Draw> history);
    static FirstRecords firstRecords(std::span<const Draw> history, bool useTry);

    // What the index was built from; a history reloaded into other memory or
    // with other ends builds it again.
    const Draw* data_ = nullptr;
    std::size_t size_ = 0;
    std::string firstIssue_, lastIssue_, lastResult_;
    bool ascending_ = false;
    std::array<FirstRecords, 2> first_;  // results, trial numbers
};

}  // namespace cf::number
