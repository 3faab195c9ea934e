#pragma once
// The draw record text file ("开奖记录.txt"): a line "[" + game name + "]", then
// one line per draw in ascending start time: issue, two blanks, result, two
// blanks, the date of the start time as "yyyy-mm-dd" (the time of day is not
// written). An import gives every draw of one day the same start time; the
// draws of a day then keep their order by issue.

#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "base/status.h"
#include "core/number/draw.h"
#include "data/dm_3d.h"

namespace cf::data {

struct DrawRecord {
    std::string issue;
    std::string result;  // "" for an issue without a result
    std::string startTime;
};

std::vector<std::string> drawRecordLines(std::string_view gameName, std::span<const number::Draw> draws);

// A line trimmed of blanks and cut at every two blanks: issue, result, start
// time. An empty, blank or missing issue or start time reads "0"; such a result
// reads "" (the issue is not drawn). Nothing for an empty line and a line
// beginning with "[".
std::optional<DrawRecord> parseDrawRecordLine(std::string_view line);

// How many draws an import or export moved, or why it failed.
struct [[nodiscard]] RecordTransfer {
    base::Status status = base::Status::success();
    int count = 0;
    int refused = 0;           // lines of an import that checkDraw refused
    int firstRefusedLine = 0;  // counted from 1; 0 when none was refused
};

// Writes the game's draws (atomically).
RecordTransfer exportDrawRecords(const Tdm3D& db, int id, const std::filesystem::path& file);
// Inserts every record of the file into the game in one transaction; records
// that checkDraw refuses are skipped and counted as refused, those whose
// insert fails (an existing issue) are skipped and not counted.
RecordTransfer importDrawRecords(Tdm3D& db, int id, const std::filesystem::path& file);

}  // namespace cf::data
