#pragma once
// The kinds whose body is a position mask, ":", a word, "=" and values
// (差值组合 "LR/YYn:SUB=-1,1", 合值组合 "YYY:SumEnd=0,5"): a code matches when
// the value the mask takes from its digits is one of the values. The word
// between ":" and "=" is not read, so every form of it reads alike.

#include <optional>
#include <string>

#include "core/filters/kinds/body_text.h"
#include "core/filters/kinds/dk_filter.h"
#include "core/filters/kinds/int_list.h"

namespace cf::filters {

struct MaskRecord {
    bool remove = false;
    std::string mask;    // as written before ":"
    std::string values;  // as written after "="
    IntList list;
};

// Three letters "Y" (take the position) or "n" (leave it), one "Y" at least.
inline bool isPositionMask(std::string_view letters) {
    return letters.size() == 3 && onlyOf(letters, "Yn") && letters.find('Y') != std::string_view::npos;
}

template <class Record>
class MaskFilter : public DkFilter<Record> {
public:
    // Only the first `valueLimit` characters after "=" are read.
    MaskFilter(std::string name, std::size_t valueLimit) : DkFilter<Record>(std::move(name)), valueLimit_(valueLimit) {}

protected:
    virtual bool isMask(std::string_view mask) const = 0;
    virtual int maskValue(std::string_view code, std::string_view mask) const = 0;

    std::optional<Record> readBody(std::string_view body) const override {
        const auto mask = splitBody(body, ':');
        const auto values = mask ? splitBody(mask->tail, '=') : std::nullopt;
        const auto text = values ? values->tail.substr(0, valueLimit_) : std::string_view();
        const auto list = values ? IntList::parse(text) : std::nullopt;
        if (!list || !isMask(mask->head)) return std::nullopt;
        Record r;
        r.mask = mask->head;
        r.values = text;
        r.list = *list;
        return r;
    }

    LineMatch match(const Record& r, int codeNumber) const override {
        return r.list.contains(valueOf(r, codeNumber)) ? LineMatch::Matches : LineMatch::Misses;
    }

    std::string valueText(const Record& r, int codeNumber) const override {
        return std::to_string(valueOf(r, codeNumber));
    }

private:
    int valueOf(const Record& r, int codeNumber) const { return maskValue(number::codeText(codeNumber), r.mask); }

    std::size_t valueLimit_;
};

}  // namespace cf::filters
