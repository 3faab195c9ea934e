#pragma once
// The code-count table: for each item and value, how many of the 1000 codes have
// that value. The draw database stores it; CountingCodeCountSource computes it.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace cf::number {

class CodeCountSource {
public:
    virtual ~CodeCountSource() = default;
    // The values stored for an item, in stored order; empty when there are none.
    virtual std::vector<std::string> values(std::string_view item) const = 0;
    // How many codes have the value; nullopt when the table has no such row.
    virtual std::optional<int> count(std::string_view item, std::string_view value) const = 0;
};

// Answers by going through the 1000 codes.
class CountingCodeCountSource final : public CodeCountSource {
public:
    // The distinct values a seed item takes over the codes: numbers in numeric order,
    // texts in byte order. Empty for any other item.
    std::vector<std::string> values(std::string_view item) const override;
    // The codes for which CodeHasValue(item, code, value) holds with no context; any item.
    std::optional<int> count(std::string_view item, std::string_view value) const override;

    // The items whose values depend on the code alone: code-only indicators,
    // categories, ratios and code-only features.
    static std::vector<std::string> seedItems();
};

// The shared counting source, used where no database is given.
const CodeCountSource& defaultCodeCountSource();

}  // namespace cf::number
