#pragma once
// The category indicators: a code falls in exactly one text of each category.

#include <optional>
#include <span>
#include <string_view>
#include <vector>

namespace cf::number {

enum class CategoryId {
    BasicType,    // 基本类型
    Consecutive,  // 连号类型
    Spacing,      // 隔号类型
    RiseFall,     // 升降组合
    Zone,         // 号码区段
};

inline constexpr int kCategoryCount = static_cast<int>(CategoryId::Zone) + 1;

std::optional<CategoryId> findCategory(std::string_view name);
std::string_view categoryName(CategoryId id);
std::vector<std::string_view> categoryNames();

// The texts of a category in the order the selection lists show them.
std::span<const std::string_view> categoryValues(CategoryId id);

// The text of a code number 0..999, from a table built once.
std::string_view categoryText(CategoryId id, int codeNumber);

// The text of the first three characters of `code`; empty when the name is not a
// category or the text is not a code.
std::string_view CodeCategory(std::string_view name, std::string_view code);

}  // namespace cf::number
