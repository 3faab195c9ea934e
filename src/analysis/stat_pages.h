#pragma once
// The sixteen statistics pages: each kind turns the range draws into a
// caption and the rows text that replace "#Caption#" and "#Content#" in the
// kind's template.

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace cf::analysis {

// One drawn issue (rcdLotInfo).
struct LotInfo {
    std::string issue;
    std::string tryCode;  // may be empty
    std::string result;
    std::string startTime;
};

struct StatPageInput {
    std::span<const LotInfo> all;  // every drawn issue of the game, ascending start time
    std::vector<int> range;        // indices into `all` of the range draws, ascending
    std::string lower;             // the range's issue texts
    std::string upper;
    std::string gameName;

    const LotInfo& draw(int k) const { return all[static_cast<std::size_t>(range[static_cast<std::size_t>(k)])]; }
    int count() const { return static_cast<int>(range.size()); }
};

// The range draws: issue text not less than `lower` and not greater than
// `upper` (text comparison).
std::vector<int> statRange(std::span<const LotInfo> all, std::string_view lower, std::string_view upper);

struct StatPage {
    std::string caption;
    std::string rows;
};

// An item of the page list.
struct StatPageItem {
    std::string group;
    std::string caption;
    int kind = 0;
    std::string templateFile;  // under the program folder's "Soft/Mod/"
};
const std::vector<StatPageItem>& statPageItems();
const StatPageItem* findStatPage(int kind);

// The page of a kind; nothing for a number that is no page kind.
std::optional<StatPage> buildStatPage(int kind, const StatPageInput& input);

// Every "#Caption#" and "#Content#" of the template replaced.
std::string fillStatTemplate(std::string_view templ, const StatPage& page);

// The page builders, each in its own file.
StatPage commonTrendPage(const StatPageInput& in);    // 11
StatPage commonTrendPage2(const StatPageInput& in);   // 15
StatPage positionTrendPage(const StatPageInput& in);  // 16
StatPage commonTrendPage3(const StatPageInput& in);   // 17
StatPage commonDataPage(const StatPageInput& in);     // 12
StatPage sumDataPage(const StatPageInput& in);        // 13
StatPage drawnCodesPage(const StatPageInput& in);     // 14
StatPage featurePage(const StatPageInput& in);        // 18
StatPage commonMissPage(const StatPageInput& in);     // 21
StatPage classMissPage(const StatPageInput& in);      // 22
StatPage typeMissPage(const StatPageInput& in);       // 23
StatPage sumMissPage(const StatPageInput& in);        // 24
StatPage positionClassMissPage(const StatPageInput& in);  // 25
// 31 百位与十位, 32 百位与个位, 33 十位与个位.
StatPage pairRelationPage(const StatPageInput& in, int firstPosition, int secondPosition);

}  // namespace cf::analysis
