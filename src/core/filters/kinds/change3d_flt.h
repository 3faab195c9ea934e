#pragma once
// 3D变换 (T3DChangeFlt): "D|"/"K|" mode "|" type ":" values, e.g.
// D|H|2D:00,11; with f(a, b) = (a + b) mod 10 for mode "H" (合值变换) and
// |a - b| for mode "C" (差值变换), p = f(h, t) and q = f(t, u), type "2D"
// gives the text p q and type "1D" the text of f(p, q); a code matches when
// that text is one of the values.

#include <string>

#include "core/filters/kinds/dk_filter.h"

namespace cf::filters {

struct T3DChangeSet {
    bool remove = false;
    std::string mode;    // "H" or "C"
    std::string type;    // "2D" or "1D"
    std::string values;  // as written
};

class T3DChangeFlt : public DkFilter<T3DChangeSet> {
public:
    T3DChangeFlt();

protected:
    std::optional<T3DChangeSet> readBody(const BodyFields& fields) const override;
    LineMatch match(const T3DChangeSet& r, int codeNumber) const override;
    bool judgedBySettingsAlone() const override { return true; }
    // The transform text.
    std::string valueText(const T3DChangeSet& r, int codeNumber) const override;
};

}  // namespace cf::filters
