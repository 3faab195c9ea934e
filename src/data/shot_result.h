#pragma once
// The rows of the hit query as the temporary table tmp_ShotQueryResult holds
// them, and its summary per prize.

#include <string>

namespace cf::data {

struct ShotResultRow {
    int chipId = 0;        // ChipID: the bet's line number, from 1
    std::string chipStr;   // ChipStr: the bet line
    std::string winName;   // WinName
    int winGrade = 0;      // WinGrade
    int winBonus = 0;      // WinBonus, yuan
    bool operator==(const ShotResultRow&) const = default;
};

// The columns the rows can be ordered by (the grid's columns).
enum class ShotResultOrder { ChipId, ChipStr, WinName, WinBonus };

// One prize of the summary: its rows counted and their bonuses added.
struct ShotResultGroup {
    std::string winName;
    int count = 0;
    long long bonus = 0;
    bool operator==(const ShotResultGroup&) const = default;
};

}  // namespace cf::data
