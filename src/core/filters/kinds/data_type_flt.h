#pragma once
// 数据类型 (TDataTypeFlt): "D|"/"K|" category ":" category texts, e.g.
// D|基本类型:AAA; a code matches when its text of the category is one of them.

#include <string>

#include "core/filters/kinds/dk_filter.h"
#include "core/number/category.h"

namespace cf::filters {

struct TDataTypeSet {
    bool remove = false;
    std::string category;
    std::string values;  // as written
    number::CategoryId id{};
};

class TDataTypeFlt : public DkFilter<TDataTypeSet> {
public:
    TDataTypeFlt();

protected:
    std::optional<TDataTypeSet> readBody(const BodyFields& fields) const override;
    LineMatch match(const TDataTypeSet& r, int codeNumber) const override;
    bool judgedBySettingsAlone() const override { return true; }
    std::string valueText(const TDataTypeSet& r, int codeNumber) const override;
};

}  // namespace cf::filters
