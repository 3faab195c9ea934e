#pragma once
// What the value selection frame (TfraValSel) holds: a list of values, each
// ticked or not. Its text is the ticked values joined by ","; an entry
// written label ":" value contributes only its value.

#include <string>
#include <string_view>
#include <vector>

namespace cf::app {

class ValueSelection {
public:
    void setValues(std::vector<std::string> values);
    const std::vector<std::string>& values() const { return values_; }
    bool isTicked(size_t index) const { return ticked_[index]; }
    void setTicked(size_t index, bool on) { ticked_[index] = on; }

    void tickAll() { ticked_.assign(values_.size(), true); }
    void clear() { ticked_.assign(values_.size(), false); }
    void invert();
    // Ticks exactly the entries from the value `min` to the value `max`: by
    // number when both are numbers, else by their places in the list.
    void tickRange(std::string_view min, std::string_view max);
    // Ticks (without unticking others) every entry containing `c`; "*" all.
    void tickContaining(char c);

    std::string text() const;
    // Ticks exactly the listed values.
    void setText(std::string_view text);

    // The part of an entry that goes into the text.
    static std::string_view valueOf(std::string_view entry);

private:
    std::vector<std::string> values_;
    std::vector<bool> ticked_;
};

}  // namespace cf::app
