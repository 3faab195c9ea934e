/*
 * Holds the fixed item lists of the value filter dialogs and builds their "全部=>>" lines. Each
 * *AllLines function walks an item list and asks number::IndicatorValue for the item's value of a
 * code under an IndicatorContext. Every item that has a value becomes one remove line made by
 * removeLine. swingRanges bounds the differences swingValues offers, and scaleItems, scaleRatios
 * and scaleCaption serve the ratio dialog. Every list is a function-local static built on first
 * call and returned by reference.
 */
#include "app/filter_dialogs/value_all_lines.h"

#include <algorithm>
#include <optional>

#include "app/filter_dialogs/digit_class_text.h"
#include "app/filter_dialogs/number_texts.h"
#include "app/filter_dialogs/remove_line.h"
#include "core/number/history_walk.h"
#include "core/number/indicator.h"
#include "core/number/reference_sets.h"

namespace cf::app {

namespace {

// The differences of the items: -bound..bound, every one or only the even.
struct SwingRange {
    std::vector<std::string_view> items;
    // The largest difference offered either way, e.g. 27 for 和数值, giving -27..27.
    int bound;
    // Set for 偶码和 and 平均位积和, whose differences are offered in steps of 2.
    bool evenOnly = false;
};

// Every item of swingItems appears in exactly one range here, so swingValues finds a set of
// differences for each item the dialog lists.
const std::vector<SwingRange>& swingRanges() {
    static const std::vector<SwingRange> ranges = {
        {{"和数值", "奇码和", "大码和", "积尾和"}, 27},
        {{"跨度值", "平均值", "合值", "最大数", "中间数", "最小数", "百位数", "十位数", "个位数", "百减十", "百减个",
          "十减个", "除4余数和"},
         9},
        {{"码距值"}, 16},
        {{"余数值"}, 2},
        {{"百加十", "百加个", "十加个", "除7余数和"}, 18},
        {{"偶码和"}, 24, true},
        {{"小码和", "除5余数和"}, 12},
        {{"位积和", "反位积和"}, 54},
        {{"平均位积和"}, 54, true},
        {{"除3余数和"}, 6},
        {{"除6余数和"}, 15},
    };
    return ranges;
}

// The item's value of `code`; nothing when it has none.
std::optional<int> valueOf(std::string_view item, std::string_view code, const number::IndicatorContext& ctx) {
    const int value = number::IndicatorValue(item, code, ctx);
    // -1 is the indicator's mark for an item with no value; it becomes nothing here so that no
    // line is built on it.
    return value == -1 ? std::nullopt : std::optional(value);
}

// "D|" item ":" value for every item with a value.
template <class Value>
std::vector<std::string> removeLines(std::string_view kind, const std::vector<std::string_view>& items, Value value) {
    std::vector<std::string> lines;
    for (std::string_view item : items)
        if (const std::optional<int> v = value(item))
            lines.push_back(removeLine(kind, {std::string(item), std::to_string(*v)}));
    return lines;
}

}  // namespace

const std::vector<std::string_view>& itemDelItems() {
    static const std::vector<std::string_view> items = {
        "和数值", "跨度值", "码距值", "平均值", "合值",     "余数值",     "AC值",       "遗传值",
        "最大数", "中间数", "最小数", "百位数", "十位数",   "个位数",     "百加十",     "百加个",
        "十加个", "百减十", "百减个", "十减个", "奇码和",   "偶码和",     "大码和",     "小码和",
        "质码和", "合码和", "遗漏总值", "积尾和", "位积和", "反位积和",   "平均位积和", "合值跨度",
        "除3余数和", "除4余数和", "除5余数和", "除6余数和", "除7余数和", "百十间距", "十个间距", "百个间距"};
    return items;
}

const std::vector<std::string_view>& countItems() {
    static const std::vector<std::string_view> items = {
        "奇数个数", "偶数个数", "大数个数", "小数个数", "大奇个数", "大偶个数", "小奇个数", "小偶个数",
        "0路个数",  "1路个数",  "2路个数",  "大号个数", "小号个数", "中号个数", "质数个数", "合数个数"};
    return items;
}

const std::vector<std::string_view>& swingItems() {
    static const std::vector<std::string_view> items = {
        "和数值", "跨度值", "码距值", "平均值", "余数值", "合值",     "最大数",     "中间数",
        "最小数", "百位数", "十位数", "个位数", "百加十", "百加个",   "十加个",     "百减十",
        "百减个", "十减个", "奇码和", "偶码和", "大码和", "小码和",   "积尾和",     "位积和",
        "反位积和", "平均位积和", "除3余数和", "除4余数和", "除5余数和", "除6余数和", "除7余数和"};
    return items;
}

const std::vector<std::string_view>& modItems() {
    static const std::vector<std::string_view> items = {
        "号码值", "和数值", "码距值", "跨度值", "合值",   "百加十",     "百加个",    "十加个",
        "百十",   "十个",   "百个",   "奇码和", "偶码和", "大码和",     "小码和",    "积尾和",
        "位积和", "反位积和", "平均位积和", "除3余数和", "除4余数和", "除5余数和", "除6余数和", "除7余数和"};
    return items;
}

std::vector<std::string> swingValues(std::string_view item) {
    for (const SwingRange& range : swingRanges()) {
        if (std::find(range.items.begin(), range.items.end(), item) == range.items.end()) continue;
        // For example, 余数值 with bound 2 offers -2 through 2, and 偶码和 offers only the even
        // differences from -24 to 24.
        return numberTexts(-range.bound, range.bound, 1, range.evenOnly ? 2 : 1);
    }
    // An item found in no range gets no differences.
    return {};
}

// The remainders 0 through divisor - 1, e.g. 0, 1, 2 for divisor 3.
std::vector<std::string> remainderTexts(int divisor) { return numberTexts(0, divisor - 1); }

std::vector<std::string> itemDelAllLines(std::string_view code, const number::IndicatorContext& atIssue) {
    // The values are taken of the given code under the chosen issue's context, not of the
    // reference result.
    return removeLines("单值排除", itemDelItems(), [&](std::string_view item) { return valueOf(item, code, atIssue); });
}

std::vector<std::string> countAllLines(const number::IndicatorContext& ctx) {
    return removeLines("个数过滤", countItems(), [&](std::string_view item) { return valueOf(item, ctx.referenceResult, ctx); });
}

std::vector<std::string> swingAllLines(const number::IndicatorContext& ctx) {
    const std::string before = resultBeforeReference(ctx);
    return removeLines("振幅过滤", swingItems(), [&](std::string_view item) -> std::optional<int> {
        const auto now = valueOf(item, ctx.referenceResult, ctx);
        const auto then = valueOf(item, before, ctx);
        // A missing value on either side gives no line. Otherwise, a 和数值 of 15 now against 20 in
        // the draw before gives -5.
        if (!now || !then) return std::nullopt;
        return *now - *then;
    });
}

std::vector<std::string> modAllLines(const number::IndicatorContext& ctx) {
    std::vector<std::string> lines;
    // Divisors form the outer loop, so the lines come grouped by divisor 3 to 9, with each group
    // in modItems order. A value of 17 gives remainder 2 for divisor 3 and 1 for divisor 4.
    for (int divisor = kFirstDivisor; divisor <= kLastDivisor; ++divisor) {
        for (std::string_view item : modItems()) {
            if (const auto value = valueOf(item, ctx.referenceResult, ctx))
                lines.push_back(removeLine("余数过滤", {std::string(item), std::to_string(divisor),
                                                       std::to_string(*value % divisor)}));
        }
    }
    return lines;
}

const std::vector<ScaleItem>& scaleItems() {
    static const std::vector<ScaleItem> items = {
        {"DZX", "大中小比例"}, {"012", "012路比例"}, {"LWR", "冷温热比例"}, {"FGZ", "复隔中比例"}, {"LGC", "邻孤传比例"}};
    return items;
}

const std::vector<std::string_view>& scaleRatios() {
    static const std::vector<std::string_view> ratios = {"0：0：3", "0：1：2", "0：2：1", "0：3：0", "1：0：2",
                                                         "1：1：1", "1：2：0", "2：0：1", "2：1：0", "3：0：0"};
    return ratios;
}

// The route ratio's own description keeps its "2号" label; every other item
// reads as the same digit classes elsewhere.
std::string scaleCaption(std::string_view key, const number::IndicatorContext& ctx) {
    // The 012 key returns a fixed text instead of going through DigitClassText.
    if (key == "012") return "0路：0369\r\n1路：147\r\n2号：258";
    for (const ScaleItem& item : scaleItems())
        if (item.key == key) return DigitClassText(item.name, ctx);
    // A key not in scaleItems gets "", as the header promises.
    return {};
}

}  // namespace cf::app
