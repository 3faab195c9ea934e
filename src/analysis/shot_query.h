#pragma once
// The hit query: every bet of the bet result checked against one drawn code
// with the prize templates; the winning bets go to the database's temporary
// table, and a short summary per prize is the query's message.

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "base/progress.h"
#include "base/status.h"
#include "data/dm_3d.h"

namespace cf::analysis {

inline constexpr std::string_view kShotQueryCaption = "中奖查询";
inline constexpr std::string_view kShotQueryProgressText = "正在进行中奖查询，请稍等 ...";
inline constexpr std::string_view kShotQueryHeader = "本次查询结果如下：\r\n\r\n";
inline constexpr std::string_view kShotQueryNoHit = "本次查询没有找到符合您的查询条件的投注！";
inline constexpr std::string_view kShotQueryNoBets = "投注结果为空，不能执行中奖查询操作！";
inline constexpr std::string_view kShotQueryNoBetFile = "对不起，请先进行投注操作！";
inline constexpr std::string_view kShotTemplatesMissing = "对不起，兑奖模板错误或丢失，无法执行中奖查询！";
inline constexpr std::string_view kShotResultEmpty = "对不起，查询结果为空！";
inline constexpr std::string_view kShotSaveFailed = "保存文件失败！";
inline constexpr std::string_view kShotSaveTypes = "文本文件(*.txt)|*.txt";
inline constexpr std::string_view kShotSaveExtension = "txt";
// The range entry that enables every template.
inline constexpr std::string_view kShotRangeAll = "直选";
// The check lets the user interface run (and looks at cancel) every this many bets.
inline constexpr int kShotPumpInterval = 200;
inline constexpr char kShotFieldSeparator = '\x07';

// A prize template.
struct TWinMod {
    std::string GradeName;
    int GradeID = 0;
    std::string ShotTypeA;  // the winning patterns, one after another
    std::string GradeMemo;
    int GradeBouns = 0;     // yuan per winning bet
    bool Enabled = true;
    bool operator==(const TWinMod&) const = default;
};
using TArrWinMod = std::vector<TWinMod>;

// The templates of the query: the single "一等奖" of the straight bet.
TArrWinMod shotTemplates();

// How the bet matches the drawn code: "AAA" (equal), "ABB" / "ABC" (the same
// digits, the draw a 组三 / 组六), "AA*", "*AA", "A**", "**A" (by position), or
// "" for none of them.
std::string ShotPattern(std::string_view drawn, std::string_view bet);

// The first enabled template the bet wins (its pattern is part of the
// template's ShotTypeA); nullptr when none.
const TWinMod* winningTemplate(const TArrWinMod& templates, std::string_view drawn, std::string_view bet);

// With the range list's first entry every template takes part, otherwise only
// the one named `range`.
void enableTemplates(TArrWinMod& templates, bool firstRange, std::string_view range);

// "本次查询结果如下：" and a line per prize, or the no-hit message.
std::string shotSummary(const std::vector<data::ShotResultGroup>& groups);

// Checks the bets (line k of the bet file is ChipID k) into the table, which
// is emptied first, and returns the message. A cancel keeps the rows so far.
std::string runShotCheck(data::Tdm3D& db, const TArrWinMod& templates, std::string_view drawn,
                         const std::vector<std::string>& bets, base::Progress& progress);

// The check of the bet result file (its lines up to the first empty one).
std::string runShotCheck(data::Tdm3D& db, const TArrWinMod& templates, std::string_view drawn,
                         const std::filesystem::path& betFile, base::Progress& progress);

// ChipID, ChipStr, WinName and WinBonus joined by 0x07.
std::string shotResultLine(const data::ShotResultRow& row);

// One line per row, in the given order.
base::Status saveShotResults(const std::filesystem::path& file, const std::vector<data::ShotResultRow>& rows);

}  // namespace cf::analysis
