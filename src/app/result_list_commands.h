#pragma once
// The commands of the bet list "③ 投注结果": complement, +1/-1, quick
// filters, conversions, sort, delete rows, duplicates, clear and undo. Each
// returns true when the set changed, so the window redraws the list and
// counts.

#include <string>
#include <vector>

#include "app/dialogs.h"
#include "core/bets/code_conversions.h"
#include "core/bets/list_operation.h"
#include "core/bets/recent_draws.h"
#include "core/bets/t3d_result.h"
#include "core/bets/undo_list.h"

namespace cf::app {

inline constexpr std::string_view kNoBetsYet = "对不起，请先进行投注操作！";
inline constexpr std::string_view kUndoLoadFailed = "打开文件失败！\r\n文件格式错误或文件已损坏！";

enum class Conversion { StraightToGroup3, StraightToGroup6, Group3ToStraight, Group6ToStraight };

class ResultListCommands {
public:
    ResultListCommands(Dialogs& dialogs, bets::T3DResult& set, bets::TUnDoList& undo)
        : dialogs_(dialogs), set_(set), undo_(undo) {}

    bool complement();
    bool shift(int delta);  // "投注号码加１[+1]" / "投注号码减１[-1]"
    bool removeShape(bets::Shape shape);
    // "滤除前N期开奖号码": the results of the last `count` rows before `issue`.
    bool removeRecentDraws(const bets::RecentDraws& draws, std::string_view issue, int count);

    bool convert(Conversion conversion);
    bool sortAscending();
    bool sortDescending();
    // The toggle: descending unless descending is current, else ascending.
    bool toggleSort();

    // The list's rows (from 0) out of the set; asks first, saves the undo copy.
    // By row, not by text: equal codes elsewhere in the set stay.
    bool deleteRows(const std::vector<int>& rows);
    bool removeDuplicates();
    bool clear();
    // "过滤恢复": the undo copy back into the set.
    bool undo();
    // The set read again from its working file after a bet tool rewrote it;
    // a missing file leaves an empty set.
    bool reloadWorkingFile();
    // Codes handed over by a tool (the recommendation) become the set.
    bool takeCodes(bets::CodeList codes);

private:
    bool listOperation(const bets::ListOperation& operation);
    // Writes the set to its working file; false (error shown) on failure.
    bool mirror();

    Dialogs& dialogs_;
    bets::T3DResult& set_;
    bets::TUnDoList& undo_;
};

}  // namespace cf::app
