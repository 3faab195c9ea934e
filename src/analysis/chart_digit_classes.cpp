/*
 * Builds, for one chart row, a table giving each digit 0-9 a class 0, 1 or 2, and turns such
 * tables into feature numbers. The Neighbour, Repeat and Heat families read earlier rows through
 * draw.earlier(n), and each needs those rows to hold a code before it gives a table. The
 * High/Middle/Low and Route families depend on the digit alone. classFeatureIndex then reads the
 * classes of the row's three digits as a base-3 number, and overallClassValue ranks counts of
 * digits per class.
 */
#include "analysis/chart_digit_classes.h"

#include "core/number/code.h"
#include "core/number/digit_class.h"
#include "core/number/reference_class.h"

namespace cf::analysis {

namespace {

// Calls classOf once for each digit 0-9 and stores the class as an int at that digit's index.
template <class ClassOf>
ChartDigitClasses classesOf(ClassOf classOf) {
    ChartDigitClasses classes{};
    for (int d = 0; d < 10; ++d) classes[static_cast<std::size_t>(d)] = static_cast<int>(classOf(d));
    return classes;
}

// A text counts as a code only when codeNumber gives a non-negative value for it.
bool isCode(std::string_view text) { return number::codeNumber(text) >= 0; }

std::optional<ChartDigitClasses> neighbourClasses(const ChartDraw& draw) {
    const std::string_view previous = draw.earlier(1);
    if (!isCode(previous)) return std::nullopt;
    // Only the first three characters of the previous code go into the digit mask.
    const auto mask = number::digitMask(previous.substr(0, 3));
    return classesOf([mask](int d) { return number::neighbourClass(mask, d); });
}

std::optional<ChartDigitClasses> repeatClasses(const ChartDraw& draw) {
    const std::string_view previous = draw.earlier(1), before = draw.earlier(2);
    if (!isCode(previous) || !isCode(before)) return std::nullopt;
    const auto p = number::digitMask(previous.substr(0, 3)), b = number::digitMask(before.substr(0, 3));
    return classesOf([p, b](int d) { return number::repeatClass(p, b, d); });
}

std::optional<ChartDigitClasses> heatClasses(const ChartDraw& draw) {
    std::array<int, 10> holding{};
    int seen = 0;
    // Counting stops at the first earlier row that is not a code, so only the unbroken run of
    // codes just before the row counts, up to kHeatWindow rows; seen stays 0 when even the
    // previous row has no code.
    for (; seen < number::kHeatWindow; ++seen) {
        const std::string_view code = draw.earlier(seen + 1);
        if (!isCode(code)) break;
        number::countHolding(holding, code.substr(0, 3));
    }
    if (seen == 0) return std::nullopt;
    return classesOf([&holding](int d) { return number::heatClass(holding[static_cast<std::size_t>(d)]); });
}

template <number::DigitClass... Classes>
ChartDigitClasses fixedClasses() {
    constexpr number::DigitClass classes[] = {Classes...};
    // Each digit takes the class that firstClassOf picks from the template's class list, in the
    // order given.
    return classesOf([&classes](int d) { return number::firstClassOf(classes, d); });
}

}  // namespace

std::optional<ChartDigitClasses> chartDigitClasses(ChartClassFamily family, const ChartDraw& draw) {
    using C = number::DigitClass;
    switch (family) {
    case ChartClassFamily::Neighbour: return neighbourClasses(draw);
    case ChartClassFamily::Repeat: return repeatClasses(draw);
    case ChartClassFamily::Heat: return heatClasses(draw);
    case ChartClassFamily::HighMiddleLow: return fixedClasses<C::High, C::Middle, C::Low>();
    case ChartClassFamily::Route: return fixedClasses<C::Route0, C::Route1, C::Route2>();
    }
    // Reached only for a family value outside the listed enumerators.
    return std::nullopt;
}

int classFeatureIndex(const ChartDigitClasses& classes, const ChartDraw& draw) {
    int index = 0;
    for (int p = 0; p < 3; ++p) {
        const int digit = draw.digit(p);
        if (digit < 0) return -1;
        // The first position is the most significant: classes 2, 0, 1 give ((0·3+2)·3+0)·3+1 = 19.
        index = index * 3 + classes[static_cast<std::size_t>(digit)];
    }
    return index;
}

int overallClassValue(int first, int second, int third) {
    if (first < 0 || second < 0 || third < 0 || first + second + third != 3) return -1;
    // Values 0-3 have no digit of the first class, 4-6 one, 7-8 two, 9 three.
    const int before = first * 4 - first * (first - 1) / 2;
    // Worked values: first 1, second 2 gives 4 + 2 = 6; first 2, second 0 gives 8 − 1 = 7; first 3
    // gives 12 − 3 = 9.
    return before + second;
}

}  // namespace cf::analysis
