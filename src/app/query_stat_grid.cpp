/*
 * Turns the query statistics results into GridTables. Each builder first puts in the title and
 * header rows, sets headerRows to their count and sets the column widths. It then adds one row of
 * plain cells per result and colours the cells it marks. saveQueryStatGrid passes a finished table
 * to the text, RTF, HTML or Excel writer, chosen from the file's extension.
 */
#include "app/query_stat_grid.h"

#include "analysis/stats_text_export.h"

namespace cf::app {

namespace {

// One width per column for the common query and miss grids. Follow grids compute a width for each
// value column instead.
constexpr int kCommonWidths[] = {40, 80, 20, 20, 20, 50, 60, 50, 60, 60, 60, 60, 70, 70};
constexpr int kMissWidths[] = {35, 80, 55, 63, 63, 63, 60, 60, 60, 60, 60, 60, 60};
constexpr int kFollowNumberWidth = 35;
constexpr int kFollowValueWidth = 55;

// Cell columns of the miss rows that may be red: 概率偏差%, 理论偏差, 平均偏差.
constexpr std::size_t kPercentDeviationColumn = 5;
constexpr std::size_t kTheoryDeviationColumn = 8;
constexpr std::size_t kAverageDeviationColumn = 10;
// The code's digits and the miss in the common query rows.
constexpr std::size_t kFirstDigitColumn = 2;
constexpr std::size_t kMissColumn = 5;

std::vector<GridCell> plainRow(const std::vector<std::string>& texts) {
    std::vector<GridCell> row;
    row.reserve(texts.size());
    for (const auto& text : texts) row.push_back({.text = text});
    return row;
}

// Two header rows as the texts give them: a top cell with nothing below it
// spans both rows; a top cell followed by empty top cells spans them.
std::vector<std::vector<GridCell>> twoRowHeader(const std::vector<std::string>& top,
                                                const std::vector<std::string>& bottom) {
    // bottom must be at least as long as top, because it is indexed by top's columns.
    std::vector<GridCell> upper = plainRow(top);
    std::vector<GridCell> lower = plainRow(bottom);
    for (std::size_t c = 0; c < upper.size(); ++c) {
        if (upper[c].text.empty()) continue;
        if (bottom[c].empty()) {
            upper[c].rowSpan = 2;
            continue;
        }
        // A group spans forward over following top cells that are empty but have a bottom text.
        // Top {"序号","本期值","下期值跟随次数","",""} with bottom {"","","0","1","2"} gives 序号 and 本期值
        // rowSpan 2 and the third cell colSpan 3. An empty top cell keeps its default spans.
        std::size_t end = c + 1;
        while (end < upper.size() && upper[end].text.empty() && !bottom[end].empty()) ++end;
        upper[c].colSpan = static_cast<int>(end - c);
    }
    return {upper, lower};
}

std::vector<GridCell> titleRow(std::string_view title, int columns) {
    // One default cell per column. The first cell holds the title and spans them all, and zero
    // columns give an empty row.
    std::vector<GridCell> row(static_cast<std::size_t>(columns));
    if (!row.empty()) {
        row.front() = {.text = std::string(title), .color = CellColor::Maroon, .bold = true, .large = true,
                       .colSpan = columns};
    }
    return row;
}

}  // namespace

GridTable commonQueryGrid(const analysis::CommonQueryResult& result) {
    GridTable table;
    table.rows = twoRowHeader(analysis::commonQueryHeader(0), analysis::commonQueryHeader(1));
    table.headerRows = 2;
    table.widths.assign(std::begin(kCommonWidths), std::end(kCommonWidths));
    for (const auto& row : result.rows) {
        auto& cells = table.rows.emplace_back(plainRow(result.cells(row)));
        // Every result row must have at least six cells, since columns 2 to 5 are indexed
        // directly.
        for (std::size_t c = kFirstDigitColumn; c < kFirstDigitColumn + 3; ++c) cells[c].color = CellColor::Magenta;
        cells[kMissColumn].color = CellColor::Blue;
        cells[kMissColumn].bold = true;
    }
    return table;
}

GridTable missGrid(std::string_view title, std::string_view item, const std::vector<analysis::MissRow>& rows) {
    const std::vector<std::string> header = analysis::missHeader(item);
    GridTable table;
    // The title spans as many columns as the miss header has.
    table.rows.push_back(titleRow(title, static_cast<int>(header.size())));
    table.rows.push_back(plainRow(header));
    table.headerRows = 2;
    table.widths.assign(std::begin(kMissWidths), std::end(kMissWidths));
    for (const auto& row : rows) {
        auto& cells = table.rows.emplace_back(plainRow(row.cells));
        if (row.percentDeviationRed) cells[kPercentDeviationColumn].color = CellColor::Red;
        if (row.theoryDeviationRed) cells[kTheoryDeviationColumn].color = CellColor::Red;
        if (row.averageDeviationRed) cells[kAverageDeviationColumn].color = CellColor::Red;
    }
    return table;
}

GridTable followGrid(std::string_view title, const std::vector<analysis::TFollowQuery>& rows, bool thresholdOn,
                     std::string_view thresholdText) {
    std::vector<std::string> top{"序号", "本期值"};
    std::vector<std::string> bottom{"", ""};
    GridTable table;
    table.widths = {kFollowNumberWidth, kFollowValueWidth};
    for (const auto& row : rows) {
        // Only the first value column's top cell carries "下期值跟随次数", so twoRowHeader spans it
        // across all value columns. Each value's own text goes in the bottom row.
        top.push_back(top.size() == 2 ? "下期值跟随次数" : "");
        bottom.push_back(row.Value);
        table.widths.push_back(analysis::followColumnWidth(rows.size(), row.Value));
    }
    table.rows.push_back(titleRow(title, static_cast<int>(top.size())));
    for (auto& header : twoRowHeader(top, bottom)) table.rows.push_back(std::move(header));
    // The title row plus the two header rows.
    table.headerRows = 3;
    for (std::size_t r = 0; r < rows.size(); ++r) {
        auto& cells = table.rows.emplace_back(plainRow(analysis::followCells(rows[r], static_cast<int>(r) + 1)));
        // Follow w of a row sits in column w + 2, after the number and the current value.
        // followMarked decides red from its count and the threshold.
        for (std::size_t w = 0; w < rows[r].Follows.size(); ++w) {
            if (analysis::followMarked(rows[r].Follows[w].Times, thresholdOn, thresholdText))
                cells[w + 2].color = CellColor::Red;
        }
    }
    return table;
}

GridTable titleOnlyGrid(std::string_view title, int columns) {
    GridTable table;
    table.rows.push_back(titleRow(title, columns));
    table.headerRows = 1;
    return table;
}

base::Status saveQueryStatGrid(const std::filesystem::path& file, const GridTable& table, std::string_view title) {
    switch (gridFileKind(file)) {
        // texts(1) skips row 0. That row is the title in miss, follow and title-only grids, but
        // the upper header row in the common query grid.
        case GridFileKind::Text: return analysis::saveStatsText(file, table.texts(1));
        case GridFileKind::Word: return writeGridRtf(file, table);
        case GridFileKind::Html: return writeGridHtml(file, table, title);
        case GridFileKind::Excel: break;
    }
    // Excel breaks out of the switch to this call, which also serves any kind the switch does not
    // list.
    return writeGridXlsx(file, table);
}

}  // namespace cf::app
