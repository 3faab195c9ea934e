/*
 * Builds the table of condition codecs, one entry per filter kind name, from shared rule helpers
 * and field tests, and looks a codec up by kind. The table is created on first use and kept for
 * the program's life. A lookup is a linear search by name and throws for an unknown kind. Read
 * rules check what a line must hold to be judged; only 差值组合, 合值组合, 号码遗传 and 遗漏总值 carry build rules
 * as well, for dialog input.
 */
#include "core/filters/codecs/kind_codecs.h"

#include <algorithm>
#include <stdexcept>
#include <string>

#include "core/filters/codecs/field_tests.h"
#include "core/filters/kinds/his_count_ex_flt.h"
#include "core/filters/kinds/scale_flt.h"
#include "core/filters/settings_text.h"
#include "core/number/category.h"
#include "core/number/code.h"
#include "core/number/feature.h"
#include "core/number/matching.h"
#include "core/number/miss_total.h"
#include "core/number/recent_draw_match.h"
#include "core/number/reference_relation.h"

namespace cf::filters {

namespace {

// Messages of the read rules.
constexpr std::string_view kNotAnIndicator = "项目不是数值指标";
constexpr std::string_view kNotNumbers = "数值须为逗号分隔的整数";
constexpr std::string_view kNotANumber = "数值须为一个整数";

std::string text(std::string_view message) { return std::string(message); }

BodyRule indicatorAt(std::size_t field) { return fieldRule(field, isNumericIndicator, text(kNotAnIndicator)); }
BodyRule numbersAt(std::size_t field) { return fieldRule(field, isIntegerList, text(kNotNumbers)); }

// item ":" values (常用指标, 振幅过滤; 个数过滤 reads 100 characters of them).
ConditionCodec itemNumbers(std::string_view format = "{}:{}") {
    // Field 1 must be a comma-separated integer list; a format such as "{}:{..100}" caps how much
    // of it is read.
    return {format, {indicatorAt(0), numbersAt(1)}};
}

// item ":" one number (单值排除, and the class value of 奇偶过滤 and its kin).
ConditionCodec itemNumber() {
    return {"{}:{}", {indicatorAt(0), fieldRule(1, isInteger, text(kNotANumber))}};
}

// left "|" right ":" numbers, the head told by `head`.
ConditionCodec headNumbers(BodyRule left, BodyRule right, std::vector<BodyRule> build = {}) {
    // The build rules apply only when a dialog writes a line, not when a line is read.
    return {"{}|{}:{}", {std::move(left), std::move(right), numbersAt(2)}, std::move(build)};
}

// The values of a feature or a category, by the name in field 0.
template <class Find, class Known>
BodyRule valuesOfName(Find find, Known known, std::string message) {
    // f[0] and f[1] are read without a bounds check; read rules run only after split succeeded, so
    // both fields exist. The values are checked against the id found by the name, so an unknown
    // name breaks the rule.
    return {[find, known](const BodyFields& f) {
                const auto id = find(f[0]);
                return id && isListOf(f[1], [&](std::string_view v) { return known(*id, v); });
            },
            std::move(message)};
}

bool knownFeatureText(number::FeatureId id, std::string_view text) {
    // An unknown text gives a negative index.
    return number::featureIndexOfText(id, text) >= 0;
}

bool knownCategoryText(number::CategoryId id, std::string_view text) {
    const auto known = number::categoryValues(id);
    return std::find(known.begin(), known.end(), text) != known.end();
}

bool isWindow(std::string_view text) { return text == "所有" || isInteger(text); }

// "LR/" or "RL/" and a position mask.
bool isDirectedMask(std::string_view text) {
    // Example: "LR/YYn" passes, while "LR/nnn" fails for want of a "Y" and "UD/YYn" for its
    // prefix.
    return (text.starts_with("LR/") || text.starts_with("RL/")) && isPositionMask(text.substr(3));
}

// Two positions taken at least.
BodyRule twoPositions() {
    // Counts "Y" in the whole field, so "LR/YnY" passes and "LR/Ynn" fails.
    return fieldRule(0, [](std::string_view mask) { return std::count(mask.begin(), mask.end(), 'Y') >= 2; },
                     text(kTooFewPositions));
}

BodyRule someValue(std::size_t field, std::string_view message) {
    return fieldRule(field, [](std::string_view values) { return !values.empty(); }, text(message));
}

// Digits without separators, or three comma-separated groups of digits and "*".
bool isShotPattern(std::string_view pattern) {
    // Without commas only digits are allowed; with commas there must be exactly three groups of
    // digits and "*", as in "1*,2,3".
    if (pattern.find(',') == std::string_view::npos) return onlyOf(pattern, kDigitChars);
    const auto groups = number::splitList(pattern);
    return groups.size() == 3 &&
           std::all_of(groups.begin(), groups.end(), [](std::string_view g) { return onlyOf(g, kPatternChars); });
}

std::vector<KindCodec> makeCodecs() {
    const auto digit = charsOf(1, kDigitChars);
    const auto position = charsOf(1, "123");
    std::vector<KindCodec> codecs;
    // Entries keep their insertion order, and kindCodec returns the first one with a matching
    // name.
    const auto add = [&codecs](std::string_view kind, ConditionCodec codec) { codecs.push_back({kind, std::move(codec)}); };

    add("单值排除", itemNumber());
    add("数据类型",
        {"{}:{}",
         {fieldRule(0, [](std::string_view n) { return number::findCategory(n).has_value(); }, "类型项目有误"),
          valuesOfName(number::findCategory, knownCategoryText, "类型值有误")}});
    // In P mode the second field is exactly three digits or "*"; in A mode it is any run of
    // digits.
    add("加胆过滤", {"{}:{}",
                     {fieldRule(0, oneOf({"P", "A"}), "选胆方式须为 P 或 A"),
                      {[](const BodyFields& f) {
                           return f[0] == "P" ? charsOf(3, kPatternChars)(f[1]) : onlyOf(f[1], kDigitChars);
                       },
                       "胆码有误"}}});
    // Only the first 100 characters of the values are read.
    add("个数过滤", itemNumbers("{}:{..100}"));
    add("特征过滤",
        {"{}:{}",
         {fieldRule(0, [](std::string_view n) { return number::findFeature(n).has_value(); }, "特征项目有误"),
          valuesOfName(number::findFeature, knownFeatureText, "特征值有误")}});
    // The first two fields are checked together by joining them with "|" again and parsing the
    // adjacent item.
    add("邻期组合",
        {"{}|{}:{}",
         {{[](const BodyFields& f) { return number::parseAdjacentItem(f[0] + "|" + f[1]).has_value(); }, "邻期项目有误"},
          numbersAt(2)}});
    // The length of each transformed code depends on field 1: two digits for 2D, one for 1D.
    add("3D变换",
        {"{}|{}:{}",
         {fieldRule(0, oneOf({"H", "C"}), "变换方式须为 H 或 C"), fieldRule(1, oneOf({"2D", "1D"}), "变换类型须为 2D 或 1D"),
          {[](const BodyFields& f) { return isListOf(f[2], charsOf(f[1] == "2D" ? 2 : 1, kDigitChars)); },
           "变换后号码有误"}}});
    // The body starts with the fixed text "M:" before its two fields.
    add("匹配过滤", {"M:{}|{}", {numbersAt(0), fieldRule(1, isShotPattern, "匹配号码有误")}});
    // Only the first character of field 1 is checked, and it must be 1, 2 or 3.
    add("历史个数", headNumbers(fieldRule(0, isHistoryCountGroup, "项目须为冷温热、邻孤传或复隔中"),
                                fieldRule(1, [](std::string_view c) { return !c.empty() && c[0] >= '1' && c[0] <= '3'; },
                                          "号码类型须以 1 至 3 开头")));
    add("历史开奖", {"{}|{}:{}",
                     {fieldRule(0, oneOf({"R", "S"}), "号码类型须为 R 或 S"),
                      fieldRule(1, [](std::string_view k) { return number::findRecentMatchKind(k).has_value(); },
                                "开奖项目有误"),
                      fieldRule(2, isWindow, "期数须为整数或所有")}});
    // Fixed-width fields: "A1:5SB3:0,5" reads as position 1, digit 5, relation S, position 3 and
    // the digit list "0,5".
    add("号码生克", {"A{1}:{1}{1}B{1}:{}",
                     {fieldRule(0, position, "号码位须为 1 至 3"), fieldRule(1, digit, "号码A须为一位数字"),
                      fieldRule(2, oneOf({"S", "K"}), "生克关系须为 S 或 K"), fieldRule(3, position, "号码位须为 1 至 3"),
                      fieldRule(4, [digit](std::string_view d) { return isListOf(d, digit); }, "号码B须为一位数字")}});
    add("常用指标", itemNumbers());
    // Field 0 is one character and has no rule; field 1 is a list of two-character patterns such
    // as "1*".
    add("二码过滤",
        {"{1}:{}", {fieldRule(1, [](std::string_view p) { return isListOf(p, charsOf(2, kPatternChars)); },
                              "二码须为两位数字或 *")}});
    // The values after "=" are cut at 100 characters; the build rules ask for two positions and a
    // non-empty value list.
    add("差值组合", {"{}:{}={..100}", {fieldRule(0, isDirectedMask, "相减顺序或号码位置有误"), numbersAt(2)},
                     {twoPositions(), someValue(2, kNoDifference)}});
    // The same rules as 差值组合 but without a direction prefix, and the values are read in full.
    add("合值组合", {"{}:{}={}", {fieldRule(0, isPositionMask, "号码位置有误"), numbersAt(2)},
                     {twoPositions(), someValue(2, kNoSum)}});
    add("振幅过滤", itemNumbers());
    add("奇偶过滤", itemNumber());
    add("大小过滤", itemNumber());
    add("012路过滤", itemNumber());
    add("相对大小", {"{}|{}:{}",
                     {indicatorAt(0), fieldRule(1, charsOf(1, "*HTO"), "号码位置须为 *、H、T 或 O"), numbersAt(2)}});
    // The build rule repeats the code check with the message for an incomplete code.
    add("号码遗传",
        headNumbers(fieldRule(0, number::isValidCode, "遗传号码须为三位数字"),
                    fieldRule(1, [](std::string_view k) { return number::findInheritanceKind(k).has_value(); },
                              "遗传项目有误"),
                    {fieldRule(0, number::isValidCode, text(kIncompleteCode))}));
    // The build rule asks for at least one "Y" in the mask, with the message for no position.
    add("遗漏总值",
        headNumbers(fieldRule(0, isPositionMask, "号码位置有误"),
                    fieldRule(1, [](std::string_view k) { return number::findMissKind(k).has_value(); }, "遗漏项目有误"),
                    {fieldRule(0, [](std::string_view m) { return m.find('Y') != std::string_view::npos; },
                               text(kNoPosition))}));
    // A two-field body; the ratio must read as three integers joined by full-width colons.
    add("比例过滤", {"{}|{}",
                     {fieldRule(0, isScaleKey, "比例项目有误"),
                      fieldRule(1, [](std::string_view r) { return readRatio(r).has_value(); }, "比例须为 n：n：n")}});
    add("余数过滤", {"{}/{}:{}",
                     {indicatorAt(0),
                      fieldRule(1, [](std::string_view d) { return parseInteger(d).value_or(0) >= 1; },
                                "除数须为正整数"),
                      numbersAt(2)}});
    return codecs;
}

}  // namespace

const std::vector<KindCodec>& kindCodecs() {
    // A function-local static, built once on the first call; C++ makes that first initialization
    // thread-safe.
    static const std::vector<KindCodec> codecs = makeCodecs();
    return codecs;
}

const ConditionCodec& kindCodec(std::string_view kind) {
    const auto& all = kindCodecs();
    const auto found = std::find_if(all.begin(), all.end(), [&](const KindCodec& k) { return k.kind == kind; });
    // An unknown kind throws std::out_of_range instead of falling back to some codec.
    if (found == all.end()) throw std::out_of_range("no codec for the filter kind " + std::string(kind));
    return found->codec;
}

}  // namespace cf::filters
