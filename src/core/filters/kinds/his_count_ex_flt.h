#pragma once
// 历史个数 (THisCountExFlt): "D|"/"K|" group "|" class number, class name ":"
// counts, e.g. D|冷温热|3热号个数:3; a code matches when the number of its
// positions whose digit is in the class's set is one of the counts. The
// groups and their classes 1 to 3: 冷温热 (cold, warm, hot), 邻孤传
// (neighbour, lone, carried), 复隔中 (repeat, skip, middle), the sets taken
// at the selected issue when the filter is prepared. The class name is not
// read. Refused when the selected issue has no draw before it.

#include <string>

#include "core/filters/kinds/code_value_filter.h"

namespace cf::filters {

struct THisCountSet : CodeValueRecord {
    std::string group;
    std::string first;   // the group's sets, taken when prepared
    std::string second;
    std::string third;
    int classNumber = 1;  // 1 to 3
};

// 冷温热, 邻孤传 or 复隔中.
bool isHistoryCountGroup(std::string_view group);

class THisCountExFlt : public CodeValueFilter<THisCountSet> {
public:
    THisCountExFlt();

protected:
    bool readHead(std::string_view left, std::string_view right, THisCountSet& r) const override;
    bool fillValues(THisCountSet& r, const number::IndicatorContext& ctx) const override;
};

}  // namespace cf::filters
