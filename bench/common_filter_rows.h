#pragma once
// The common filter with every row ticked, as the filtering benches run it.

#include <string>

namespace cf::bench {

inline const std::string kCommonFilterRows =
    "和数值:5-22;跨度值:2-8;码距值:2-16;遗传值:0-3;平均值:1-8;余数值:0-2;合值:0-9;AC值:1-3;最小数:0-6;"
    "中间数:1-8;最大数:3-9;遗漏总值:0-40;积尾和:0-27;位积和:5-50;合值跨度:0-9;奇数个数:0-3;大数个数:0-3;";

}  // namespace cf::bench
