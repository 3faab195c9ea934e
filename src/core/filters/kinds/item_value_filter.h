#pragma once
// The kinds whose body is an indicator name, ":" and its values
// (单值排除, 常用指标, 个数过滤, 振幅过滤, and 奇偶过滤 with its descendants):
// a code matches when its value of the item is one of the values.

#include <optional>
#include <string>

#include "core/filters/kinds/body_text.h"
#include "core/filters/kinds/dk_filter.h"
#include "core/filters/kinds/int_list.h"
#include "core/filters/kinds/item_column.h"
#include "core/filters/settings_text.h"

namespace cf::filters {

struct ItemValueRecord {
    bool remove = false;
    std::string item;
    std::string values;  // as written
    ItemColumn column;
    IntList list;
};

// How the values after ":" are written.
enum class ValueForm {
    List,          // comma-separated
    ListOf100,     // comma-separated, only the first 100 characters read
    SingleNumber,  // one number
};

template <class Record>
class ItemValueFilter : public DkFilter<Record> {
public:
    explicit ItemValueFilter(std::string name, ValueForm form = ValueForm::List)
        : DkFilter<Record>(std::move(name)), form_(form) {}

protected:
    // The value a line compares; nothing when the line does not concern the code.
    virtual std::optional<int> codeValue(const Record& r, int codeNumber) const { return r.column.value(codeNumber); }

    std::optional<Record> readBody(std::string_view body) const override {
        const auto parts = splitBody(body, ':');
        const auto column = parts ? ItemColumn::find(parts->head) : std::nullopt;
        if (!column) return std::nullopt;
        const std::string_view text = form_ == ValueForm::ListOf100 ? parts->tail.substr(0, 100) : parts->tail;
        const auto list = readValues(text);
        if (!list) return std::nullopt;
        Record r;
        r.item = parts->head;
        r.values = text;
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

private:
    std::optional<IntList> readValues(std::string_view text) const {
        if (form_ != ValueForm::SingleNumber) return IntList::parse(text);
        const auto value = parseInteger(text);
        return value ? std::optional(IntList({*value})) : std::nullopt;
    }

    ValueForm form_;
};

}  // namespace cf::filters
