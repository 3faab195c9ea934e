#pragma once
// The kinds whose body is a head "A|B", ":" and a list of numbers, and whose
// line gives every code one number, worked out once per preparation from the
// head and the run's context (历史个数, 号码遗传, 遗漏总值, 邻期组合): a code
// matches when its number is one of the values.

#include <array>
#include <optional>
#include <string>

#include "core/filters/kinds/dk_filter.h"
#include "core/filters/kinds/int_list.h"

namespace cf::filters {

using CodeValues = std::array<int, number::kCodeCount>;

struct CodeValueRecord {
    bool remove = false;
    std::string values;  // as written after ":" (the counts of some kinds)
    IntList list;
    CodeValues codeValues{};  // the number of every code, once prepared
};

template <class Record>
class CodeValueFilter : public DkFilter<Record> {
public:
    using DkFilter<Record>::DkFilter;

protected:
    // Reads the two parts of the head into the record; false when it cannot.
    virtual bool readHead(std::string_view left, std::string_view right, Record& r) const = 0;
    // Fills r.codeValues; false when the run's context cannot give them.
    virtual bool fillValues(Record& r, const number::IndicatorContext& ctx) const = 0;

    // codeValues[n] := valueOf(n) for every code number.
    template <class ValueOf>
    static void fillEach(Record& r, ValueOf valueOf) {
        for (int n = 0; n < number::kCodeCount; ++n) r.codeValues[static_cast<std::size_t>(n)] = valueOf(n);
    }

    // The head's two parts and the values.
    std::optional<Record> readBody(const BodyFields& f) const override {
        const auto list = IntList::parse(f[2]);
        Record r;
        if (!list || !readHead(f[0], f[1], r)) return std::nullopt;
        r.values = f[2];
        r.list = *list;
        return r;
    }

    bool resolve(Record& r, const FilterContext& context) const override { return fillValues(r, context.indicators); }

    LineMatch match(const Record& r, int codeNumber) const override {
        return r.list.contains(valueOf(r, codeNumber)) ? LineMatch::Matches : LineMatch::Misses;
    }

    std::string valueText(const Record& r, int codeNumber) const override {
        return std::to_string(valueOf(r, codeNumber));
    }

private:
    static int valueOf(const Record& r, int codeNumber) { return r.codeValues[static_cast<std::size_t>(codeNumber)]; }
};

}  // namespace cf::filters
