/*
 * Serves values and counts from the database's code-count table. It falls back to counting over
 * the codes only for items the table has no rows for.
 */
#include "data/database_code_count_source.h"

namespace cf::data {

bool DatabaseCodeCountSource::stored(std::string_view item) const {
    return db_.ScalarInt("SELECT EXISTS (SELECT 1 FROM CodeCountStat WHERE ItemType = ?1)", {item}) != 0;
}

std::vector<std::string> DatabaseCodeCountSource::values(std::string_view item) const {
    auto values = db_.CodeCountValues(item);
    return values.empty() ? counting_.values(item) : values;
}

std::optional<int> DatabaseCodeCountSource::count(std::string_view item, std::string_view value) const {
    if (const auto count = db_.CodeCountOf(item, value)) return count;
    // A value missing under an item the table does hold gives nothing, not a computed count.
    if (stored(item)) return std::nullopt;
    return counting_.count(item, value);
}

}  // namespace cf::data
