#pragma once
// 号码生克 (TXSXKFlt): "D|"/"K|" "A" position A ":" digit A, relation "S" or
// "K", "B" position B ":" B digits, e.g. K|A1:5SB3:0,5 (positions 1 hundreds,
// 2 tens, 3 ones). A line concerns only the codes holding digit A at position
// A; for those the relation holds when the digit at position B is one of the
// B digits (S, 相生) or none of them (K, 相克), and the code matches when it
// holds. Other codes pass the line, and their check rows always list it with
// the value "(空)".

#include <string>

#include "core/filters/kinds/dk_filter.h"

namespace cf::filters {

struct TXSXKSet {
    bool remove = false;
    std::string digitA;
    std::string bDigits;   // as written
    std::string relation;  // "S" or "K"
    int positionA = 1;     // 1 to 3
    int positionB = 1;
};

class TXSXKFlt : public DkFilter<TXSXKSet> {
public:
    TXSXKFlt();

    void DebugCheck(std::string_view code, bool showAll, TDebugResult& result) const override;

protected:
    std::optional<TXSXKSet> readBody(const BodyFields& fields) const override;
    LineMatch match(const TXSXKSet& r, int codeNumber) const override;
    bool judgedBySettingsAlone() const override { return true; }
    // "符合", "不符合", or "(空)" for a code the line does not concern.
    std::string valueText(const TXSXKSet& r, int codeNumber) const override;
};

}  // namespace cf::filters
