#pragma once
// Class-count ratios such as "2：1" (odd digits : even digits).

#include <string>
#include <string_view>
#include <vector>

namespace cf::number {

// 奇偶比例, 大小比例, 质合比例, 大中小比例, 012路比例.
std::vector<std::string_view> ratioNames();
bool isRatio(std::string_view name);

// Counts of the code's digits per class, joined by a full-width colon "："; every
// character of the text is counted (non-digits in no class). Empty for an unknown
// name or an empty code.
std::string RatioText(std::string_view name, std::string_view code);

}  // namespace cf::number
