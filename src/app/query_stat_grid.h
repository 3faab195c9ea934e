#pragma once
// The grids of the query statistics window as plain tables: the fixed rows as
// the window lays them out, the result rows, their widths and red marks.

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "analysis/common_query.h"
#include "analysis/follow_stats.h"
#include "analysis/miss_stats.h"
#include "app/grid_export.h"

namespace cf::app {

// Two header rows, the result rows; 百/十/个 magenta, the miss blue and bold.
GridTable commonQueryGrid(const analysis::CommonQueryResult& result);

// The title row, the header row, a row per listed value.
GridTable missGrid(std::string_view title, std::string_view item, const std::vector<analysis::MissRow>& rows);

// The title row, two header rows, a row per value; counts at or above the
// ticked threshold red.
GridTable followGrid(std::string_view title, const std::vector<analysis::TFollowQuery>& rows, bool thresholdOn,
                     std::string_view thresholdText);

// A grid of only the title row ("请选择查询项目！" or the leaf's title).
GridTable titleOnlyGrid(std::string_view title, int columns);

// Saves the grid as the file's extension asks (gridFileKind): the text
// export of the rows after row 0, an Excel workbook, an RTF document or HTML.
base::Status saveQueryStatGrid(const std::filesystem::path& file, const GridTable& table, std::string_view title);

}  // namespace cf::app
