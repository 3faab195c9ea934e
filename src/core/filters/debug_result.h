#pragma once
// The outcome of checking one code against one filter, condition by
// condition, for the validation report and `codefilter-cli check`.

#include <string>
#include <vector>

namespace cf::filters {

enum Judge { kJudgePass = 0, kJudgeFail = 1, kJudgeSuperFail = 2 };

struct TOneDebugResult {
    std::string Condition;  // the condition as displayed
    std::string Value;      // the code's value for it
    int Judge = kJudgePass;
};

struct TDebugResult {
    std::string FltName;
    std::vector<TOneDebugResult> Items;
    std::string DebugText;  // free text of a filter that lists no rows
    int ErrCount = 0;       // conditions failed (本容)
    int SupErrCount = 0;    // conditions failed beyond the super limit (超容)
    int TotalErr = 0;       // the filter's contribution to the total tolerance
    std::string ErrRange;   // the tolerance ranges as display text

    void add(std::string condition, std::string value, int judge, bool showAll) {
        if (judge != kJudgePass) ++ErrCount;
        if (judge == kJudgeSuperFail) ++SupErrCount;
        if (showAll || judge != kJudgePass) Items.push_back({std::move(condition), std::move(value), judge});
    }
};

}  // namespace cf::filters
