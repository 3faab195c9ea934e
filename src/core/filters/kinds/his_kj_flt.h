#pragma once
// 历史开奖 (THisKjFlt): "D|"/"K|" "R" (results) or "S" (trial numbers) "|"
// kind ":" window, e.g. D|R|所有开奖:10; a code matches when it relates by the
// kind to a value of the last `window` records before the selected issue
// (undrawn records counted too; "所有" for all of them). Kinds: 所有开奖,
// 组三特征, 组六特征, 组选两码, 定位两码, 任位两码, 差值两码. Refused when no
// draw precedes the selected issue.

#include <string>

#include "core/filters/kinds/dk_filter.h"
#include "core/filters/kinds/recent_match_table.h"
#include "core/number/all_draws_index.h"

namespace cf::filters {

// The window "所有".
inline constexpr int kAllDraws = 99999999;

struct THisKjtSet {
    bool remove = false;
    bool useTry = false;
    std::string kind;
    int window = 0;
    number::RecentMatchKind matchKind{};
    CodeSet matched{};  // the codes matching the window, once prepared
};

class THisKjFlt : public DkFilter<THisKjtSet> {
public:
    THisKjFlt();

protected:
    std::optional<THisKjtSet> readBody(const BodyFields& fields) const override;
    bool resolve(THisKjtSet& r, const FilterContext& context) const override;
    LineMatch match(const THisKjtSet& r, int codeNumber) const override;
    // "符合" when it matches, else "不符合".
    std::string valueText(const THisKjtSet& r, int codeNumber) const override;

private:
    // Long windows read their values from an index of the history, so that
    // preparing again for another issue does not walk the whole history.
    mutable number::AllDrawsIndex allDraws_;  // without the history's IssueCache
};

}  // namespace cf::filters
