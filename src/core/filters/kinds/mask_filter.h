#pragma once
// The kinds whose body is a position mask, ":", a word, "=" and values
// (差值组合 "LR/YYn:SUB=-1,1", 合值组合 "YYY:SumEnd=0,5"): a code matches when
// the value the mask takes from its digits is one of the values. The word
// between ":" and "=" is not used, so every form of it reads alike.

#include <optional>
#include <string>

#include "core/filters/kinds/dk_filter.h"
#include "core/filters/kinds/int_list.h"

namespace cf::filters {

struct MaskRecord {
    bool remove = false;
    std::string mask;    // as written before ":"
    std::string values;  // as read after "="
    IntList list;
};

template <class Record>
class MaskFilter : public DkFilter<Record> {
public:
    using DkFilter<Record>::DkFilter;

protected:
    virtual int maskValue(std::string_view code, std::string_view mask) const = 0;

    // mask, word, values.
    std::optional<Record> readBody(const BodyFields& f) const override {
        const auto list = IntList::parse(f[2]);
        if (!list) return std::nullopt;
        Record r;
        r.mask = f[0];
        r.values = f[2];
        r.list = *list;
        return r;
    }

    LineMatch match(const Record& r, int codeNumber) const override {
        return r.list.contains(valueOf(r, codeNumber)) ? LineMatch::Matches : LineMatch::Misses;
    }

    bool judgedBySettingsAlone() const override { return true; }
    std::string valueText(const Record& r, int codeNumber) const override {
        return std::to_string(valueOf(r, codeNumber));
    }

private:
    int valueOf(const Record& r, int codeNumber) const { return maskValue(number::codeText(codeNumber), r.mask); }
};

}  // namespace cf::filters
