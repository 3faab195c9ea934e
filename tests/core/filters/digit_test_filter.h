/*
 * Concrete TSupFilter kind for tests. ParseSettings defers to the base's parseConditionLines,
 * which relies on this class's clearConditions and addCondition overrides to fill conditions_.
 * CountFailures and DebugCheck then walk conditions_ with the same fails predicate, so the counted
 * failures and the debug rows agree.
 */
#pragma once
// A minimal condition-list kind for testing the shared rules: each line
// "D|d" fails codes holding digit d, "K|d" fails codes without it.

#include <string>
#include <vector>

#include "core/filters/sup_filter.h"

namespace cf::filters::test {

class DigitFilter : public TSupFilter {
public:
    DigitFilter() : TSupFilter("数字测试") {}

    bool ParseSettings(const FilterContext&) override { return parseConditionLines(); }
    int CountFailures(std::string_view code) const override {
        int failed = 0;
        for (const auto& c : conditions_) failed += fails(c, code);
        return failed;
    }
    void DebugCheck(std::string_view code, bool showAll, TDebugResult& result) const override {
        // The value column shows the code itself, and showAll is passed through so that add
        // decides whether passing rows are kept.
        for (const auto& c : conditions_) result.add(c, std::string(code), fails(c, code) ? kJudgeFail : kJudgePass, showAll);
    }

private:
    static bool fails(const std::string& c, std::string_view code) {
        // c[2] is the digit; addCondition admits only three-character lines, so the index is in
        // range.
        bool has = code.find(c[2]) != std::string_view::npos;
        return c[0] == 'D' ? has : !has;
    }
    void clearConditions() override { conditions_.clear(); }
    bool addCondition(std::string_view line) override {
        // Anything else is refused, which is how settings such as D|1;X|2 come to fail Prepare.
        if (line.size() != 3 || (line[0] != 'D' && line[0] != 'K') || line[1] != '|') return false;
        conditions_.emplace_back(line);
        return true;
    }
    std::vector<std::string> conditions_;
};

}  // namespace cf::filters::test
