#pragma once
// "投注号码替换": one digit replaced by another in the working bet set.

#include <filesystem>
#include <optional>

#include "base/status.h"
#include "core/bets/code_conversions.h"

namespace cf::tools {

// 0 "任意位" (every occurrence), 1 "百位", 2 "十位", 3 "个位".
enum class ReplacePosition { Any = 0, Hundreds = 1, Tens = 2, Ones = 3 };

// Lines from `first` to `last` inclusive, counted from 0.
struct LineRange {
    int first = 0;
    int last = -1;
    bool contains(int index) const { return index >= first && index <= last; }
};

struct DigitReplacement {
    ReplacePosition position = ReplacePosition::Any;
    char from = '0';
    char to = '1';
    std::optional<LineRange> only;  // "仅替换当前选中的投注结果"; nothing: every line
    bool dropDuplicates = true;     // "替换后将重复的投注结果删除"
};

// The lines after the replacement. A changed line is dropped, with
// `dropDuplicates`, when its new text was one of the lines before any
// replacement; unchanged lines always stay.
bets::CodeList replaceDigits(const bets::CodeList& lines, const DigitReplacement& replacement);

// replaceDigits() on the working file, written back; nothing happens when
// the file does not exist.
base::Status replaceDigitsInFile(const std::filesystem::path& workingFile, const DigitReplacement& replacement);

}  // namespace cf::tools
