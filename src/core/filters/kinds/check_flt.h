#pragma once
// TCheckFlt (27注校验): conditions "k:min-max" (k = 1 or 2) after an optional
// "E|" line. For a code, m = the reference bets that agree with it in exactly
// k positions ('*' in a reference agrees with any digit); a condition fails
// when m lies outside min..max. The references are the lines of the working
// bet result file, or a list given at construction. Not a kind of the
// filter lists: the 27-bet check tool alone makes it.

#include <array>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/filters/sup_filter.h"

namespace cf::filters {

inline constexpr std::string_view kNoBetResult = "投注结果为空，请先进行投注操作！";

struct CheckCondition {
    int positions = 0;  // k: 1 or 2
    int min = 0;
    int max = 0;
};

// "k:min-max" with k 1 or 2; nothing for any other line.
std::optional<CheckCondition> parseCheckCondition(std::string_view line);
std::string checkConditionLine(const CheckCondition& condition);

class TCheckFlt : public TSupFilter {
public:
    // References read from this file at every Prepare.
    explicit TCheckFlt(std::filesystem::path referenceFile);
    // References given once (the command line's working set).
    explicit TCheckFlt(std::vector<std::string> references);

    std::vector<CheckCondition> Conditions;
    // The information of the last Prepare for the user (the reference file
    // missing); empty when there is none.
    std::string Notice;

    bool ParseSettings(const FilterContext& context) override;
    int CountFailures(std::string_view code) const override;

    // The reference bets agreeing with `code` in exactly `k` positions.
    int ExactAgreements(std::string_view code, int k) const;
    const std::vector<std::string>& References() const { return references_; }

protected:
    void clearConditions() override { Conditions.clear(); }
    bool addCondition(std::string_view line) override;

private:
    void setReferences(std::vector<std::string> references);
    int countDirectly(std::string_view code, int k) const;

    std::optional<std::filesystem::path> referenceFile_;
    std::vector<std::string> references_;
    // Per position, pair of positions and code: the references agreeing there.
    std::array<std::array<int, 10>, 3> one_{};
    std::array<std::array<int, 100>, 3> two_{};  // pairs (0,1), (0,2), (1,2)
    std::array<int, 1000> three_{};
};

}  // namespace cf::filters
