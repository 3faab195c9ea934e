#pragma once
// The miss tables (kinds 21 to 25). Each is a table of columns, a header and
// a predicate on the result each; one writer turns any such table into a
// page, so the kinds differ only in their columns and the order of parts.

#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "analysis/stat_pages.h"
#include "core/number/code.h"

namespace cf::analysis {

// The two backgrounds the column groups alternate between.
inline constexpr std::string_view kMissPink = "#FFE1FF";
inline constexpr std::string_view kMissBlue = "#D2E9FF";

using MissPredicate = std::function<bool(const number::Digits&)>;

struct MissColumn {
    std::string header{};
    MissPredicate satisfies{};
    int group = 0;  // columns of one group share a background; groups alternate
};

// Not "MissTable": the miss statistics have a class of that name in this
// namespace, and two classes of one name make the linker mix their code.
struct MissPageTable {
    std::string caption{};  // the range suffix follows it
    std::string corner{};   // the header cell above the row numbers
    std::vector<MissColumn> columns{};
    // One title per group in a header row above the column headers; empty for
    // a single header row.
    std::vector<std::string> groupTitles{};
    std::string_view firstBackground{};  // of group 0; the next group takes the other one
    int width = 25;                      // of the occurrence cells
    bool headerFirst = false;            // the header also above the occurrence rows
    std::string_view firstLine{};        // of the explanation
};

// The table of a kind 21-25; nothing for another number.
std::optional<MissPageTable> missTable(int kind);

// MissBeforeOccurrence(k, predicate) for every column and every k at once: one
// walk over the loaded draws up to the last range draw, remembering per column
// the last loaded draw that satisfied it. For the k-th range draw satisfying
// a column, the value is the number of loaded draws since the previous one
// that satisfied it (all earlier loaded draws when none did).
class MissBeforeOccurrence {
public:
    MissBeforeOccurrence(const StatPageInput& in, std::span<const MissColumn> columns);

    // k from 1; nothing when the column has fewer than k range occurrences.
    std::optional<int> value(int k, int column) const;
    // The values of a column, oldest occurrence first.
    const std::vector<int>& values(int column) const { return values_[static_cast<std::size_t>(column)]; }
    // The number of occurrence rows: the most occurrences of any column.
    int rows() const { return rows_; }

private:
    std::vector<std::vector<int>> values_;
    int rows_ = 0;
};

StatPage missTablePage(const StatPageInput& in, const MissPageTable& table);

}  // namespace cf::analysis
