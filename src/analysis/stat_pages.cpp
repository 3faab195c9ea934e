/*
 * Maps each page kind to its list entry, builder and template. statRange picks the indices of
 * `all` whose issue text lies within the bounds, and these become StatPageInput::range.
 * buildStatPage dispatches a kind to its builder. fillStatTemplate then puts the built caption and
 * rows into the kind's template text.
 */
#include "analysis/stat_pages.h"

#include <algorithm>

namespace cf::analysis {

namespace {

std::string replaceAll(std::string text, std::string_view from, std::string_view to) {
    // The search resumes after the inserted text, so a replacement that contains `from` is not
    // replaced again and the loop ends.
    for (std::size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
        text.replace(at, from.size(), to);
    return text;
}

}  // namespace

std::vector<int> statRange(std::span<const LotInfo> all, std::string_view lower, std::string_view upper) {
    std::vector<int> range;
    for (std::size_t i = 0; i < all.size(); ++i)
        if (all[i].issue >= lower && all[i].issue <= upper) range.push_back(static_cast<int>(i));
    return range;
}

const std::vector<StatPageItem>& statPageItems() {
    // Built once, on the first call; the references that findStatPage returns point into this
    // list.
    static const std::vector<StatPageItem> items = {
        {"常规数据统计", "常规走势统计", 11, "CommStatMod.htm"},
        {"常规数据统计", "常规走势统计2", 15, "FCSinaMod1.htm"},
        {"常规数据统计", "常规走势统计3", 17, "StatMod.htm"},
        {"常规数据统计", "定位号码走势统计", 16, "FCSinaMod2.htm"},
        {"常规数据统计", "常用数据统计", 12, "StatMod.htm"},
        {"常规数据统计", "号码和值统计", 13, "StatMod.htm"},
        {"常规数据统计", "开奖号码统计", 14, "StatMod.htm"},
        {"常规数据统计", "数字特征统计", 18, "StatMod.htm"},
        {"遗漏值统计", "常规遗漏", 21, "CommMissMod.htm"},
        {"遗漏值统计", "奇偶|大小|质合遗漏", 22, "JoStatMod.htm"},
        {"遗漏值统计", "号码类型遗漏", 23, "TypeMissMod.htm"},
        {"遗漏值统计", "和值遗漏", 24, "StatMod.htm"},
        {"遗漏值统计", "定位类型遗漏", 25, "StatMod.htm"},
        {"号码生克统计", "百位与十位生克关系", 31, "StatMod.htm"},
        {"号码生克统计", "百位与个位生克关系", 32, "StatMod.htm"},
        {"号码生克统计", "十位与个位生克关系", 33, "StatMod.htm"},
    };
    return items;
}

const StatPageItem* findStatPage(int kind) {
    const auto& items = statPageItems();
    auto it = std::find_if(items.begin(), items.end(), [kind](const StatPageItem& i) { return i.kind == kind; });
    // Returns null for a kind that is not in the list.
    return it == items.end() ? nullptr : &*it;
}

std::optional<StatPage> buildStatPage(int kind, const StatPageInput& in) {
    switch (kind) {
    case 11: return commonTrendPage(in);
    case 12: return commonDataPage(in);
    case 13: return sumDataPage(in);
    case 14: return drawnCodesPage(in);
    case 15: return commonTrendPage2(in);
    case 16: return positionTrendPage(in);
    case 17: return commonTrendPage3(in);
    case 18: return featurePage(in);
    case 21: return commonMissPage(in);
    case 22: return classMissPage(in);
    case 23: return typeMissPage(in);
    case 24: return sumMissPage(in);
    case 25: return positionClassMissPage(in);
    // Positions are 0 hundreds, 1 tens and 2 ones.
    case 31: return pairRelationPage(in, 0, 1);
    case 32: return pairRelationPage(in, 0, 2);
    case 33: return pairRelationPage(in, 1, 2);
    default: return std::nullopt;
    }
}

std::string fillStatTemplate(std::string_view templ, const StatPage& page) {
    // Captions never hold "#Content#" in practice, but filling the content
    // last keeps a page's rows from being searched for the caption mark.
    return replaceAll(replaceAll(std::string(templ), "#Caption#", page.caption), "#Content#", page.rows);
}

}  // namespace cf::analysis
