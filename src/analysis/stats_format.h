#pragma once
// The numbers of the query statistics: rounded to 2 decimals with ties to
// even, written in their shortest form (10, 0.6, 165.67, -7.62, 0).

#include <string>

namespace cf::analysis {

double roundStat(double value);

// The shortest text of roundStat(value); never "-0".
std::string formatStat(double value);

}  // namespace cf::analysis
