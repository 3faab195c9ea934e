// The columns of the five miss tables: each kind is only its column table
// and its order of parts.

#include <array>
#include <utility>

#include "analysis/stat_page_miss.h"
#include "analysis/stat_page_rules.h"
#include "core/number/digit_class.h"
#include "core/number/feature.h"
#include "core/number/indicator.h"

namespace cf::analysis {

namespace {

using number::Digits;

// The first line of every table built here except table 24, which takes kSumLine.
constexpr std::string_view kTypeLine = "交叉点的数据是每次出现该类型号码的遗漏值。";
constexpr std::string_view kSumLine = "交叉点的数据是每次出现该号码和值的遗漏值。";

// Position 0 reads the hundreds digit h, 1 the tens t, and any other value the units u; callers
// pass only 0 to 2.
int digitAt(const Digits& d, int position) { return position == 0 ? d.h : position == 1 ? d.t : d.u; }

// The columns become the table's next group.
void addGroup(MissPageTable& t, std::vector<MissColumn> columns) {
    // Group numbers count up from 0, one per call. All columns of one call share the number one
    // above the last column's group, so table21's four calls give groups 0 to 3 with ten columns
    // each.
    const int group = t.columns.empty() ? 0 : t.columns.back().group + 1;
    // The columns arrive by value, so each header and predicate is moved rather than copied.
    for (MissColumn& c : columns) t.columns.push_back({std::move(c.header), std::move(c.satisfies), group});
}

// The digits 0-9 anywhere in the result (kWholeResult) or at one position.
std::vector<MissColumn> digitColumns(int scope) {
    std::vector<MissColumn> out;
    for (int digit = 0; digit < 10; ++digit)
        out.push_back({std::to_string(digit), [scope, digit](const Digits& d) {
                           if (scope != kWholeResult) return digitAt(d, scope) == digit;
                           return d.h == digit || d.t == digit || d.u == digit;
                       }});
    return out;
}

// An indicator equal to 3, 2, 1 and 0.
std::vector<MissColumn> countColumns(number::IndicatorId id, const std::array<std::string_view, 4>& headers) {
    std::vector<MissColumn> out;
    for (int i = 0; i < 4; ++i)
        out.push_back({std::string(headers[static_cast<std::size_t>(i)]), [id, count = 3 - i](const Digits& d) {
                           return number::indicatorTable().value(id, d.number()) == count;
                       }});
    return out;
}

// A feature equal to each of the texts.
std::vector<MissColumn> featureColumns(number::FeatureId id, const std::array<std::string_view, 8>& texts) {
    std::vector<MissColumn> out;
    for (std::string_view text : texts)
        out.push_back({std::string(text), [id, index = number::featureIndexOfText(id, text)](const Digits& d) {
                           return number::featureIndexOfCode(id, d.number()) == index;
                       }});
    return out;
}

MissPageTable table21() {
    MissPageTable t{.caption = "常规遗漏值统计图表", .corner = "统计<br>项目", .firstBackground = kMissPink,
                .firstLine = kTypeLine};
    // Four groups of ten digit columns: anywhere in the result, then the hundreds, tens and units
    // positions.
    for (int scope : {kWholeResult, 0, 1, 2}) addGroup(t, digitColumns(scope));
    return t;
}

MissPageTable table22() {
    using number::FeatureId;
    using number::IndicatorId;
    MissPageTable t{.caption = "奇偶、大小、质合遗漏值统计图表<br>", .corner = "统计<br>项目",
                .firstBackground = kMissPink, .firstLine = kTypeLine};
    // Three count groups of four columns, then three feature groups of eight, making 36 columns in
    // all.
    addGroup(t, countColumns(IndicatorId::OddCount, {"全奇", "两奇一偶", "一奇两偶", "全偶"}));
    addGroup(t, countColumns(IndicatorId::BigCount, {"全大", "两大一小", "两小一大", "全小"}));
    addGroup(t, countColumns(IndicatorId::PrimeCount, {"全质", "两质一合", "两合一质", "全合"}));
    addGroup(t, featureColumns(FeatureId::OddEven,
                               {"奇奇奇", "奇奇偶", "奇偶偶", "偶奇奇", "偶偶奇", "奇偶奇", "偶奇偶", "偶偶偶"}));
    addGroup(t, featureColumns(FeatureId::BigSmall,
                               {"大大大", "大大小", "大小小", "小大大", "小小大", "大小大", "小大小", "小小小"}));
    addGroup(t, featureColumns(FeatureId::PrimeComposite,
                               {"质质质", "质质合", "质合合", "合合质", "合质质", "质合质", "合质合", "合合合"}));
    return t;
}

// 组三 results sorted by where the pair sits: ABB has equal tens and units, and BBA has equal
// hundreds and tens. ABA, with equal hundreds and units, is tested inline in table23.
bool isAbb(const Digits& d) { return number::IsGroup3(d) && d.t == d.u; }
bool isBba(const Digits& d) { return number::IsGroup3(d) && d.h == d.t; }

// A quarter of the 号码值 range, 250 codes each.
MissPredicate zone(int quarter) {
    // Integer division by 250 picks the quarter: code 600 gives 2, the C区 column, and codes 0 to
    // 249 give 0.
    return [quarter](const Digits& d) { return d.number() / 250 == quarter; };
}

// Grouped as 组三 forms, runs, slopes, 豹子 and 偏, zones.
MissPageTable table23() {
    MissPageTable t{.caption = "号码类型遗漏值统计图表", .corner = "项目<br>统计", .firstBackground = kMissPink,
                .width = 50, .firstLine = kTypeLine};
    // isAdjacent and isStraight read result text, so the code is turned back into its text before
    // they are called.
    const auto text = [](const Digits& d) -> const std::string& { return number::codeText(d.number()); };
    addGroup(t, {{"ABB", isAbb},
                 {"BBA", isBba},
                 {"ABA", [](const Digits& d) { return number::IsGroup3(d) && d.h == d.u; }}});
    addGroup(t, {{"二连", [text](const Digits& d) { return isAdjacent(text(d)); }},
                 {"三连", [text](const Digits& d) { return isStraight(text(d)); }}});
    // The slopes need strict steps, so a result with two equal neighbours, such as 1, 2, 2, falls
    // in none of these four columns.
    addGroup(t, {{"升组合", [](const Digits& d) { return d.h < d.t && d.t < d.u; }},
                 {"降组合", [](const Digits& d) { return d.h > d.t && d.t > d.u; }},
                 {"凹组合", [](const Digits& d) { return d.h > d.t && d.t < d.u; }},
                 {"凸组合", [](const Digits& d) { return d.h < d.t && d.t > d.u; }}});
    // 偏 covers ABB and BBA only, so an ABA result counts in neither column of this group.
    addGroup(t, {{"平组合", [](const Digits& d) { return number::IsLeopard(d); }},
                 {"偏组合", [](const Digits& d) { return isAbb(d) || isBba(d); }}});
    addGroup(t, {{"A区", zone(0)}, {"B区", zone(1)}, {"C区", zone(2)}, {"D区", zone(3)}});
    return t;
}

// Every sum its own group, so the backgrounds alternate column by column.
MissPageTable table24() {
    MissPageTable t{.caption = "和值遗漏统计图表", .corner = "出现<br>次数", .firstBackground = kMissPink,
                .headerFirst = true, .firstLine = kSumLine};
    // 28 one-column groups, for the sums 0 to 27.
    for (int sum = 0; sum <= 27; ++sum)
        addGroup(t, {{std::to_string(sum), [sum](const Digits& d) { return d.sum() == sum; }}});
    return t;
}

MissPageTable table25() {
    using number::DigitClass;
    MissPageTable t{.caption = "定位类型遗漏值统计图表<br>", .corner = "出现<br>次数",
                .groupTitles = {"百         位", "十         位", "个         位"}, .firstBackground = kMissBlue,
                .headerFirst = true, .firstLine = kTypeLine};
    // The nine classes in column order, repeated for each of the three positions: 27 columns under
    // the three group titles.
    constexpr std::array<std::pair<std::string_view, DigitClass>, 9> classes{{{"奇", DigitClass::Odd},
                                                                               {"偶", DigitClass::Even},
                                                                               {"大", DigitClass::Big},
                                                                               {"小", DigitClass::Small},
                                                                               {"质", DigitClass::Prime},
                                                                               {"合", DigitClass::Composite},
                                                                               {"0路", DigitClass::Route0},
                                                                               {"1路", DigitClass::Route1},
                                                                               {"2路", DigitClass::Route2}}};
    for (int position = 0; position < 3; ++position) {
        std::vector<MissColumn> columns;
        for (const auto& [name, cls] : classes)
            columns.push_back({std::string(name), [position, cls = cls](const Digits& d) {
                                   return number::inClass(cls, digitAt(d, position));
                               }});
        addGroup(t, std::move(columns));
    }
    return t;
}

}  // namespace

// Kinds 21 to 25 each build a fresh table; any other kind yields no table.
std::optional<MissPageTable> missTable(int kind) {
    switch (kind) {
    case 21: return table21();
    case 22: return table22();
    case 23: return table23();
    case 24: return table24();
    case 25: return table25();
    default: return std::nullopt;
    }
}

// Each page builds its table anew and passes it to missTablePage together with the page input.
StatPage commonMissPage(const StatPageInput& in) { return missTablePage(in, table21()); }
StatPage classMissPage(const StatPageInput& in) { return missTablePage(in, table22()); }
StatPage typeMissPage(const StatPageInput& in) { return missTablePage(in, table23()); }
StatPage sumMissPage(const StatPageInput& in) { return missTablePage(in, table24()); }
StatPage positionClassMissPage(const StatPageInput& in) { return missTablePage(in, table25()); }

}  // namespace cf::analysis
