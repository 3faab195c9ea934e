/*
 * Builds the fixed item trees of the statistics window from one table of groups and leaves, and
 * serves the fixed choice lists of its conditions. groupRows holds every group and leaf once, with
 * flags marking the ones only the miss tree shows. Tree filters that table for one kind, appends
 * the kind's suffix to each text, and owns the resulting strings so the StatsGroup and StatsLeaf
 * views can point into them. statsTree keeps one Tree per kind for the program's life, and
 * findStatsLeaf searches it. The digit helpers map a combo-box text to its index in a fixed list
 * and test digits against it.
 */
#include "analysis/stats_items.h"

#include <array>
#include <string>
#include <vector>

#include "core/number/digit_class.h"

namespace cf::analysis {

namespace {

// One leaf of the table; a missOnly leaf is skipped when the follow tree is built.
struct LeafRow {
    int id;
    std::string_view item;
    std::string_view label;  // the leaf text before "遗漏" / "跟随"
    bool missOnly;
};

// A missOnly group is left out of the follow tree together with all its leaves, whatever their own
// flags say.
struct GroupRow {
    std::string_view label;  // the group text before "遗漏统计" / "跟随统计"
    bool missOnly;
    std::vector<LeafRow> leaves;
};

// Items whose label is their name.
LeafRow named(int id, std::string_view item, bool missOnly = false) { return {id, item, item, missOnly}; }

// A static local built on the first call and never changed afterwards, so the LeafRow pointers
// Tree takes into it stay valid.
const std::vector<GroupRow>& groupRows() {
    static const std::vector<GroupRow> rows = {
        {"常规号码", false,
         {{101, "百位单码", "单选百位", false}, {102, "十位单码", "单选十位", false},
          {103, "个位单码", "单选个位", false}, named(104, "组选单码"), named(105, "单选二码", true),
          named(106, "组选二码", true), named(107, "单选三码", true), named(108, "组选三码", true)}},
        {"组选复式", true,
         {named(109, "组选4码"), named(110, "组选5码"), named(111, "组选6码"), named(112, "组选7码"),
          named(113, "组六4码"), named(114, "组六5码"), named(115, "组六6码"), named(116, "组六7码"),
          named(117, "组三4码"), named(118, "组三5码"), named(119, "组三6码"), named(120, "组三7码")}},
        {"和数值", false,
         {named(201, "和数值"), named(202, "百加十"), named(203, "百加个"), named(204, "十加个"),
          named(205, "奇码和"), named(206, "偶码和"), named(207, "大码和"), named(208, "小码和"),
          named(209, "积尾和", true), named(210, "位积和", true), named(211, "反位积和", true),
          named(212, "平均位积和", true)}},
        {"常用指标", false,
         {named(301, "合值"), named(302, "跨度值"), named(303, "码距值"), named(304, "平均值"), named(305, "AC值"),
          named(306, "最大数"), named(307, "中间数"), named(308, "最小数"), named(309, "百减十"),
          named(310, "百减个"), named(311, "十减个")}},
        {"数据类型", false,
         {named(401, "基本类型"), named(402, "连号类型"), named(403, "隔号类型"), named(404, "升降组合"),
          named(405, "号码区段")}},
        {"号码比例", true,
         {named(701, "奇偶比例"), named(702, "大小比例"), named(703, "质合比例"), named(704, "大中小比例"),
          named(705, "012路比例")}},
        {"号码特征", false,
         {named(501, "奇偶特征"), named(502, "大小特征"), named(503, "质合特征"), named(504, "012路特征"),
          named(505, "大中小特征")}},
        {"除N余数和", false,
         {named(601, "除3余数和"), named(602, "除4余数和"), named(603, "除5余数和"), named(604, "除6余数和"),
          named(605, "除7余数和")}},
    };
    return rows;
}

// A tree built once from the table above; its views point into its own texts.
class Tree {
public:
    // Builds in two passes: the first fills groupTexts_ and leafTexts_ completely, and the second
    // takes views into them. A reallocation while texts are still being pushed would move short
    // strings held inline and leave earlier views dangling.
    explicit Tree(StatsTree kind) {
        const bool miss = kind == StatsTree::Miss;
        const std::string suffix = miss ? "遗漏" : "跟随";
        std::vector<std::vector<const LeafRow*>> chosen;
        for (const auto& group : groupRows()) {
            // Example: for Follow, 组选复式 and 号码比例 are skipped, which leaves six of the eight
            // groups.
            if (group.missOnly && !miss) continue;
            groupTexts_.push_back(std::string(group.label) + suffix + "统计");
            auto& picked = chosen.emplace_back();
            for (const auto& leaf : group.leaves) {
                // In the follow tree, 常规号码 keeps only 101 to 104, and 和数值 keeps only 201 to 208.
                if (leaf.missOnly && !miss) continue;
                picked.push_back(&leaf);
                // Leaf texts are stored flat, in tree order; the counter in the second pass walks
                // them in that same order.
                leafTexts_.push_back(std::string(leaf.label) + suffix);
            }
        }
        // The texts are complete, so the views below stay valid.
        std::size_t text = 0;
        for (const auto& picked : chosen) {
            auto& leaves = leaves_.emplace_back();
            for (const auto* leaf : picked) leaves.push_back({leaf->id, leaf->item, leafTexts_[text++]});
        }
        // leaves_ is complete before this loop, so each span stored in groups_ refers to an inner
        // vector that no longer moves.
        for (std::size_t g = 0; g < leaves_.size(); ++g) groups_.push_back({groupTexts_[g], leaves_[g]});
    }

    std::span<const StatsGroup> groups() const { return groups_; }

private:
    std::vector<std::string> groupTexts_;
    std::vector<std::string> leafTexts_;
    std::vector<std::vector<StatsLeaf>> leaves_;
    std::vector<StatsGroup> groups_;
};

}  // namespace

// Each tree is built once and lives until the program ends, so the returned span stays valid.
std::span<const StatsGroup> statsTree(StatsTree tree) {
    static const Tree missTree(StatsTree::Miss);
    static const Tree followTree(StatsTree::Follow);
    return (tree == StatsTree::Miss ? missTree : followTree).groups();
}

// Linear search over every leaf of the chosen tree. Ids are unique in the table, so the first
// match is the only one. Asking the Follow tree for 105 gives nullptr.
const StatsLeaf* findStatsLeaf(StatsTree tree, int id) {
    for (const auto& group : statsTree(tree))
        for (const auto& leaf : group.leaves)
            if (leaf.id == id) return &leaf;
    return nullptr;
}

std::span<const std::string_view> commonItems() {
    static constexpr std::string_view items[] = {
        "和数值",   "跨度值",   "码距值",   "平均值",    "合值",      "余数值",    "AC值",      "最大数",
        "中间数",   "最小数",   "百位数",   "十位数",    "个位数",    "百加十",    "百加个",    "十加个",
        "百减十",   "百减个",   "十减个",   "奇码和",    "偶码和",    "大码和",    "小码和",    "质码和",
        "合码和",   "积尾和",   "位积和",   "反位积和",  "平均位积和", "除3余数和", "除4余数和", "除5余数和",
        "除6余数和", "除7余数和", "百十间距", "十个间距", "百个间距",  "奇数个数",  "偶数个数",  "大数个数",
        "小数个数", "大奇个数", "大偶个数", "小奇个数",  "小偶个数",  "0路个数",   "1路个数",   "2路个数",
        "大号个数", "小号个数", "中号个数", "质数个数",  "合数个数",  "百减十",    "百减个",    "十减个",
        "基本类型", "连号类型", "隔号类型", "升降组合",  "号码区段",
    };
    return items;
}

namespace {

// Index 0 is the wildcard, indices 1 to 10 hold the digits 0 to 9, and the class names start at
// index 11.
constexpr std::string_view kDigitChoices[] = {"*",    "0",    "1",    "2",    "3",    "4",   "5",   "6",
                                              "7",    "8",    "9",    "奇数", "偶数", "大数", "小数", "质数",
                                              "合数", "0路",  "1路",  "2路",  "大号", "中号", "小号"};
constexpr std::size_t kFirstClassChoice = 11;  // "奇数", in DigitClass order from here

}  // namespace

std::span<const std::string_view> digitClassChoices() { return kDigitChoices; }

// Example: "7" is found at index 8, below kFirstClassChoice, so it holds only for digit 7 (8 − 1).
// "奇数" at index 11 becomes DigitClass value 0, and number::inClass decides. Digits outside 0 to 9
// are refused before any lookup.
bool inDigitChoice(std::string_view choice, int digit) {
    if (digit < 0 || digit > 9) return false;
    for (std::size_t i = 0; i < std::size(kDigitChoices); ++i) {
        if (kDigitChoices[i] != choice) continue;
        if (i == 0) return true;
        if (i < kFirstClassChoice) return static_cast<int>(i) - 1 == digit;
        return number::inClass(static_cast<number::DigitClass>(i - kFirstClassChoice), digit);
    }
    return false;
}

// The enum follows the order of kRelationChoices, so the index found is the value: ">" at index 2
// gives Greater.
DigitRelation relationOf(std::string_view choice) {
    for (std::size_t i = 0; i < std::size(kRelationChoices); ++i)
        if (kRelationChoices[i] == choice) return static_cast<DigitRelation>(i);
    return DigitRelation::Any;
}

// Any, whether it comes from "空" or from an unknown text, holds for every pair of digits.
bool relationHolds(DigitRelation relation, int digit, int nextDigit) {
    switch (relation) {
    case DigitRelation::Equal: return digit == nextDigit;
    case DigitRelation::Greater: return digit > nextDigit;
    case DigitRelation::Less: return digit < nextDigit;
    case DigitRelation::Any: break;
    }
    return true;
}

std::span<const std::string_view> bankerChoices() {
    static constexpr std::string_view choices[] = {"*", "0", "1", "2", "3", "4", "5", "6", "7", "8", "9"};
    return choices;
}

}  // namespace cf::analysis
