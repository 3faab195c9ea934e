#pragma once
// Query texts and their parameters. A query text is a literal of the program
// (only literals convert to Sql), so no query is ever built from outside input;
// every value goes in as a bound parameter (?1, ?2, ... in order).

#include <cstdint>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace cf::data {

class Sql {
public:
    consteval Sql(const char* text) : text_(text) {}  // NOLINT: implicit on purpose, literals only
    const char* text() const { return text_; }

private:
    const char* text_;
};

// A bound value: NULL, an integer or a text.
class SqlValue {
public:
    SqlValue(std::nullptr_t) {}
    SqlValue(int value) : value_(std::int64_t{value}) {}
    SqlValue(std::int64_t value) : value_(value) {}
    SqlValue(std::string value) : value_(std::move(value)) {}
    SqlValue(std::string_view value) : value_(std::string(value)) {}
    SqlValue(const char* value) : value_(std::string(value)) {}

    const std::variant<std::monostate, std::int64_t, std::string>& value() const { return value_; }

private:
    std::variant<std::monostate, std::int64_t, std::string> value_;
};

using SqlParams = std::vector<SqlValue>;

}  // namespace cf::data
