// The media recommendation table of Tdm3D.

#include <vector>

#include "base/trim.h"
#include "core/number/matching.h"
#include "data/dm_3d.h"

namespace cf::data {

namespace {

// One stored recommendation joined to its issue's result. The result is "" when the issue has no
// row or has not been drawn, because the LEFT JOIN gives NULL and text() turns that into "".
struct MediaRow {
    std::string issue;
    std::string media;
    std::string name;
    std::string result;
};

}  // namespace

// Lists each media name of the current game (lotteryId_, not a passed id) once, because of the
// GROUP BY.
std::vector<std::string> Tdm3D::MediaNames() const {
    return ColumnTexts(
        "SELECT MediaName FROM FL_MediaCommend WHERE LotID = ?1 "
        "GROUP BY MediaName",
        {lotteryId_});
}

// Inserts a recommendation, or overwrites Commend and FsCount of an existing (game, issue, media
// name) row; MatchNum keeps its stored value.
bool Tdm3D::SaveMedia(std::string_view name, std::string_view issue, int straightCount, int id,
                      std::string_view media) {
    return ExecStatement(
        "INSERT INTO FL_MediaCommend (LotID, LotIssue, MediaName, Commend, "
        "FsCount) VALUES (?1, ?2, ?3, ?4, ?5) "
        "ON CONFLICT (LotID, LotIssue, MediaName) DO UPDATE SET Commend = "
        "excluded.Commend, FsCount = excluded.FsCount",
        {id, issue, name, media, straightCount});
}

// Recomputes MatchNum for every recommendation of the game whose issue has a result. Returns false
// when the read failed or any update failed.
bool Tdm3D::UpdateMediaMatches(int id, const MediaMatchStep& step) {
    std::vector<MediaRow> rows;
    const bool read = ForEachRow(
        "SELECT m.LotIssue, m.Commend, m.MediaName, i.Result FROM "
        "FL_MediaCommend m "
        "LEFT JOIN LotteryIssue i ON i.LotteryID = m.LotID AND "
        "i.Issue = m.LotIssue WHERE m.LotID = ?1 ORDER BY m.LotIssue, m.MediaName",
        {id}, [&](const RowReader& row) {
            // Trimming keeps a padded blank result counted as undrawn, and keeps padding away from
            // the matcher.
            rows.push_back({row.text(0), row.text(1), row.text(2), base::trimmed(row.text(3))});
        });
    bool stored = read;
    const int total = static_cast<int>(rows.size());
    for (int done = 0; done < total; ++done) {
        const MediaRow& row = rows[static_cast<std::size_t>(done)];
        if (!row.result.empty()) {
            // ExecStatement comes before "&& stored", so the later updates still run after one has
            // failed.
            stored = ExecStatement(
                         "UPDATE FL_MediaCommend SET MatchNum = ?1 WHERE LotID "
                         "= ?2 AND LotIssue = ?3 AND MediaName = ?4",
                         {number::groupedPatternCount(row.result, row.media), id, row.issue, row.name}) &&
                     stored;
        }
        // The step is called after every row, drawn or not. With 4 rows it sees 1/4 through 4/4,
        // and returning false stops the remaining updates.
        if (step && !step(done + 1, total)) break;
    }
    return stored;
}

int Tdm3D::MediaMatchNum(std::string_view issue, std::string_view name) const {
    // kNoMediaRow is kept when no row matches or the query fails; a NULL MatchNum reads as 0.
    int match = kNoMediaRow;
    ForEachRow(
        "SELECT MatchNum FROM FL_MediaCommend WHERE LotID = ?1 AND "
        "LotIssue = ?2 AND MediaName = ?3",
        {lotteryId_, issue, name}, [&](const RowReader& row) { match = static_cast<int>(row.integer(0)); });
    return match;
}

}  // namespace cf::data
