#pragma once
// Entries of the form name=value, as the servers' small answers give them.
// Names compare without regard to case; the first entry of a name counts.

#include <string>
#include <string_view>
#include <vector>

namespace cf::online {

class NameValues {
public:
    explicit NameValues(std::vector<std::string> entries) : entries_(std::move(entries)) {}

    size_t lineCount() const { return entries_.size(); }
    // The text after the first "=" of the entry named `name` (blanks around
    // the name ignored); empty when there is none.
    std::string value(std::string_view name) const;

private:
    std::vector<std::string> entries_;
};

}  // namespace cf::online
