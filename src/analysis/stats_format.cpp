#include "analysis/stats_format.h"

#include <cmath>
#include <cstdio>

namespace cf::analysis {

namespace {

// How far from .5 a scaled value may be and still count as a tie: products
// such as 0.125 * 100 are not always exact in binary.
constexpr double kTieTolerance = 1e-7;

}  // namespace

double roundStat(double value) {
    const double scaled = value * 100.0;
    const double floor = std::floor(scaled);
    const double fraction = scaled - floor;
    double rounded = 0;
    if (std::fabs(fraction - 0.5) < kTieTolerance)
        rounded = std::fmod(floor, 2.0) == 0.0 ? floor : floor + 1.0;
    else
        rounded = std::round(scaled);
    return rounded / 100.0;
}

std::string formatStat(double value) {
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "%.2f", roundStat(value));
    std::string text = buffer;
    while (text.back() == '0') text.pop_back();
    if (text.back() == '.') text.pop_back();
    if (text == "-0") text = "0";
    return text;
}

}  // namespace cf::analysis
