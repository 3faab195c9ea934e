#pragma once
// The common query (常规): the draws of a range that satisfy a set of
// conditions, the miss between two such draws, and the draw that followed each.

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "analysis/stats_items.h"
#include "analysis/stats_range.h"

namespace cf::analysis {

inline constexpr std::string_view kCommonQueryTitle = "常规查询统计";
inline constexpr std::string_view kCommonQueryNone = "对不起!没有满足条件的数据。";
inline constexpr int kMissRangeLimit = 100;  // edtMissMin / edtMissMax take 0 .. 100

// One condition group per check box; a group takes part only while it is on.
// Positions are 百, 十, 个 in that order.
struct CommonConditions {
    // 定位条件: per position its own tick, digit class ("*", "0" .. "9", "奇数" ..)
    // and relation to the next position cyclically (百-十, 十-个, 个-百).
    bool fixOn = false;
    std::array<bool, 3> fixPositions{};
    std::array<std::string, 3> fixClasses{"*", "*", "*"};
    std::array<DigitRelation, 3> fixRelations{};

    // 常规条件: the code's value of `item` (IndicatorValue as decimal text, or
    // CodeCategory when that gives -1) is one of `values`, compared as whole texts.
    bool commonOn = false;
    std::string item;
    std::vector<std::string> values;

    // 匹配条件: per position its own tick and text; exactly one character of the
    // text equals the position's digit or is "*". An empty text never holds.
    bool matchOn = false;
    std::array<bool, 3> matchPositions{};
    std::array<std::string, 3> matchTexts;

    // 胆码条件: each banker other than "*" occurs in the code.
    bool bankerOn = false;
    std::array<std::string, 3> bankers{"*", "*", "*"};

    // 遗漏值范围: the row's miss within [missMin, missMax].
    bool missOn = false;
    int missMin = 0;
    int missMax = kMissRangeLimit;
};

// Whether a code satisfies every group that is on except the miss range.
bool satisfiesConditions(const CommonConditions& conditions, std::string_view code);

// Feature strings of the next result, in grid order.
inline constexpr std::string_view kNextFeatureNames[] = {"奇偶特征", "大小特征", "质合特征", "012路特征",
                                                        "大中小特征"};

// A listed draw; its texts are worked out when asked for, so that listing every
// draw of a long history stays a walk over the draws.
struct CommonQueryRow {
    int number = 0;        // 序号, from 1
    std::size_t draw = 0;  // the draw's index in the scope's history
    int miss = 0;          // 遗漏值
};

struct CommonQueryResult {
    StatsScope scope;
    std::vector<CommonQueryRow> rows;
    int drawCount = 0;   // t: draws of the range
    int missSum = 0;     // s: sum of the listed misses
    int missMax = 0;     // m: largest listed miss

    // The issue in display form (yyMMdd-NNN), the code, and the next draw's
    // code (empty when there is no next draw).
    std::string issue(const CommonQueryRow& row) const;
    std::string_view code(const CommonQueryRow& row) const { return scope.code(row.draw); }
    std::string_view nextResult(const CommonQueryRow& row) const { return scope.code(row.draw + 1); }
    // The 14 grid cells from 序号 to 大中小特征: the code split into three, then
    // the next result, its 和数值, |合值(next) - 合值(code)| and the
    // kNextFeatureNames of the next result (each empty when not a value).
    std::vector<std::string> cells(const CommonQueryRow& row) const;
};

// The header rows of the grid: row 0 and row 1 texts of the 14 columns ("" where
// a cell is spanned).
std::vector<std::string> commonQueryHeader(int row);
// The widths of those 14 columns.
inline constexpr int kCommonQueryWidths[] = {40, 80, 20, 20, 20, 50, 60, 50, 60, 60, 60, 60, 70, 70};

// One walk over the range.
CommonQueryResult runCommonQuery(const StatsScope& scope, const CommonConditions& conditions);

// "共统计：...期  符合条件：...期  所占比例..%    平均遗漏：...期  最大遗漏...期", or
// kCommonQueryNone when no row is listed.
std::string commonQueryCaption(const CommonQueryResult& result);

}  // namespace cf::analysis
