#pragma once
// The 超级对比 dialog's texts: its media table (name "|" media text rows,
// joined by "\" into the first condition line) and its condition lines
// name A "|" media A "-" name B "|" media B ":" min "~" max "|" band min "~" band max.

#include <string>
#include <string_view>
#include <vector>

namespace cf::app {

inline constexpr std::string_view kClearMediaQuestion = "确实要删除所有媒体数据吗？";
inline constexpr std::string_view kSaveMediaFailed = "保存媒体投注时出现错误!";

struct MediaRow {
    std::string name;
    std::string media;
};

// A name as the table keeps it: the characters that separate the table's
// rows, its fields and the lines of a settings file become "_".
std::string mediaRowName(std::string_view name);

// Empty for no rows.
std::string mediaTableLine(const std::vector<MediaRow>& rows);
// The rows of a table line; a line of one character or less holds none.
std::vector<MediaRow> parseMediaTableLine(std::string_view line);
// A row of the 超级对比 import: name "|" media text.
MediaRow mediaRowOf(std::string_view nameAndMedia);

struct MediaCompareCondition {
    std::string nameA;
    std::string mediaA;
    std::string nameB;
    std::string mediaB;
    std::string min;
    std::string max;
    std::string bandMin;
    std::string bandMax;
};

// The media texts are trimmed.
std::string mediaCompareLine(const MediaCompareCondition& condition);
// Split at the same separators; a part a line lacks is empty.
MediaCompareCondition parseMediaCompareLine(std::string_view line);

}  // namespace cf::app
