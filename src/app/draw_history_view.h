#pragma once
// What the main window reads of the draw history: the reference result of
// an issue, the newest drawn issue and the history itself for the
// IndicatorContext.

#include <span>
#include <string>
#include <string_view>

#include "base/status.h"
#include "core/number/draw.h"
#include "core/number/issue_cache.h"

namespace cf::app {

class DrawHistoryView {
public:
    virtual ~DrawHistoryView() = default;
    // The result of the newest drawn issue before `issue`; empty when none.
    virtual std::string latestResultBefore(std::string_view issue) const = 0;
    // The newest drawn issue (stored form); empty when none.
    virtual std::string latestIssue() const = 0;
    // The loaded history, ascending start time.
    virtual std::span<const number::Draw> history() const = 0;
    // The history's IssueCache; none for a history that keeps none.
    virtual const number::IssueCache* cache() const { return nullptr; }
    virtual base::Status reload() = 0;
};

}  // namespace cf::app

namespace cf::app {

// A history with no draws, for a program folder without a draw database.
class NoDrawHistory : public DrawHistoryView {
public:
    std::string latestResultBefore(std::string_view) const override { return ""; }
    std::string latestIssue() const override { return ""; }
    std::span<const number::Draw> history() const override { return {}; }
    base::Status reload() override { return base::Status::success(); }
};

}  // namespace cf::app
