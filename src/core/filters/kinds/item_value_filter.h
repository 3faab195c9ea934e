#pragma once
// The kinds whose body is an indicator name, ":" and its values
// (单值排除, 常用指标, 个数过滤, 振幅过滤, and 奇偶过滤 with its descendants):
// a code matches when its value of the item is one of the values.

#include <optional>
#include <string>

#include "core/filters/kinds/dk_filter.h"
#include "core/filters/kinds/int_list.h"
#include "core/filters/kinds/item_column.h"

namespace cf::filters {

struct ItemValueRecord {
    bool remove = false;
    std::string item;
    std::string values;  // as read (the codec may read only part of what is written)
    ItemColumn column;
    IntList list;
};

template <class Record>
class ItemValueFilter : public DkFilter<Record> {
public:
    using DkFilter<Record>::DkFilter;

protected:
    // The value a line compares; nothing when the line does not concern the code.
    virtual std::optional<int> codeValue(const Record& r, int codeNumber) const { return r.column.value(codeNumber); }

    // item, values (one number for the kinds that compare one).
    std::optional<Record> readBody(const BodyFields& f) const override {
        const auto column = ItemColumn::find(f[0]);
        const auto list = IntList::parse(f[1]);
        if (!column || !list) return std::nullopt;
        Record r;
        r.item = f[0];
        r.values = f[1];
        r.column = *column;
        r.list = *list;
        return r;
    }

    bool resolve(Record& r, const FilterContext& context) const override {
        r.column.fill(context.indicators);
        return true;
    }

    LineMatch match(const Record& r, int codeNumber) const override {
        const auto value = codeValue(r, codeNumber);
        if (!value) return LineMatch::NotConcerned;
        return r.list.contains(*value) ? LineMatch::Matches : LineMatch::Misses;
    }

    std::string valueText(const Record& r, int codeNumber) const override {
        const auto value = codeValue(r, codeNumber);
        return value ? std::to_string(*value) : "(空)";
    }
};

}  // namespace cf::filters
