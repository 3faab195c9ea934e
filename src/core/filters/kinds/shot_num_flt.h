#pragma once
// 匹配过滤 (TShotNumFlt): "D|"/"K|" "M:" counts "|" pattern, e.g.
// K|M:2,3|12345 or K|M:3|123,456,789; a code matches when its match count is
// one of the counts. A pattern without "," counts the code's distinct digits
// found in it; three groups "g1,g2,g3" add, per position, the characters of
// its group equal to the digit or "*" (a digit listed twice counts twice).

#include <string>

#include "core/filters/kinds/dk_filter.h"
#include "core/filters/kinds/int_list.h"

namespace cf::filters {

struct TShotSet {
    bool remove = false;
    std::string counts;  // as written
    std::string pattern;
    IntList list;
};

class TShotNumFlt : public DkFilter<TShotSet> {
public:
    TShotNumFlt();

protected:
    std::optional<TShotSet> readBody(const BodyFields& fields) const override;
    LineMatch match(const TShotSet& r, int codeNumber) const override;
    bool judgedBySettingsAlone() const override { return true; }
    // The match count.
    std::string valueText(const TShotSet& r, int codeNumber) const override;
};

}  // namespace cf::filters
