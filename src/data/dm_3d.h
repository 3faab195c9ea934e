#pragma once
// Tdm3D: the program's data module over the draw database Data/sschmx.db: every
// query the system runs on the draws of a game, the game information, the
// code-count table and the maintenance writes. Issues compare as texts
// (Issue < X); draws are ordered by start time, and by issue among draws that
// share a start time. The file has no password: SQLite has none.

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/date_time.h"
#include "base/program_folder.h"
#include "core/number/draw.h"
#include "data/dm_ado_base.h"
#include "data/shot_result.h"

namespace cf::data {

inline constexpr std::string_view kDatabaseFile = "Data/sschmx.db";

struct GameRule {
    int ruleId = 0;
    std::string ruleName;
    int codeMin = 0;
    int codeMax = 0;
    int codeCount = 0;
    bool wantSeqShot = false;
    std::string bTime;
    std::string eTime;
    int interval = 0;
    std::string bitStr;
};

// The game information record; the rule is missing when the game has no rule row.
struct GameInfo {
    int lotteryId = 0;
    std::string lotteryName;
    std::optional<GameRule> rule;
};

// Where a row of LotteryIssue stands among the game's rows: by start time ("" for
// none), then by issue.
struct IssueKey {
    std::string startTime;
    std::string issue;
};

// "yyyy-mm-dd hh:nn:ss" of a date and time or a date alone (at midnight);
// nothing for any other text.
std::optional<std::string> canonicalStartTime(std::string_view text);

// Called after each media row UpdateMediaMatches handles; false stops it.
using MediaMatchStep = std::function<bool(int done, int total)>;

// MediaMatchNum of a media that has no row for the issue.
inline constexpr int kNoMediaRow = -10;

// A result for display: its first three characters separated by blanks.
std::string formatResult(std::string_view result);

// A drawn row with its start time, drawing machine and ball set (game 52
// keeps the last two).
struct DrawnRecord {
    std::string issue;
    std::string result;
    std::string tryNumber;
    std::string startTime;
    std::string machine;
    std::string ball;
};

class Tdm3D : public TdmAdoBase {
public:
    // Opens the database file of the program folder, creating it with its tables
    // and seed rows on first start. `lotteryId` is the current game. Throws
    // DatabaseError.
    Tdm3D(const base::ProgramFolder& folder, int lotteryId);
    Tdm3D(const std::filesystem::path& file, int lotteryId);

    int LotteryId() const { return lotteryId_; }

    // --- queries on the current game (id = LotteryId()), newest first ---
    std::vector<std::string> AllIssues() const;  // trimmed
    // The result of the newest drawn row by end time (then start time); "" when none.
    std::string NewestResult() const;
    std::string ResultOf(std::string_view issue) const;
    std::string LatestResultBefore(std::string_view issue) const;
    std::vector<std::string> IssuesUpTo(std::string_view issue) const;
    // Over the drawn rows before the issue, the row at 0-based position n ("" when
    // there are fewer rows; n = 0 is the previous drawn issue).
    std::string NthResultBefore(std::string_view issue, int n) const;
    std::string NthIssueBefore(std::string_view issue, int n) const;
    std::string NthTryBefore(std::string_view issue, int n) const;
    // Up to n lines issue + "-" + result of the drawn rows before the issue.
    std::vector<std::string> IssueResultLines(std::string_view issue, int n) const;
    // The results of the n newest rows before the issue; undrawn rows count and
    // give "".
    std::vector<std::string> TopResultsBefore(std::string_view issue, int n) const;
    // 数字遗漏总值 of the code over the drawn rows before the issue.
    int DigitMissTotal(std::string_view code, std::string_view issue) const;

    // --- queries naming the game ---
    GameInfo LoadGameInfo(int id) const;
    std::string GameName(int id) const;
    // The start time of the issue; from the issue text when the row has none;
    // `today` when neither gives a date.
    base::DateTime IssueDate(int id, std::string_view issue, const base::DateTime& today) const;
    // Over the rows up to the issue (undrawn ones too), the result at position n.
    std::string ResultAtOrBefore(int id, std::string_view issue, int n) const;
    // The date of the newest start time; nothing without draws.
    std::optional<base::DateTime> LatestDrawDate(int id) const;
    // The greatest drawn issue as text.
    std::string LatestIssue(int id) const;

    // --- the code-count table ---
    std::vector<std::string> CodeCountValues(std::string_view item) const;  // stored order
    std::optional<int> CodeCountOf(std::string_view item, std::string_view value) const;

    // --- the media recommendation table FL_MediaCommend ---
    // The media names of the current game, once each.
    std::vector<std::string> MediaNames() const;
    // Adds or replaces the row of (id, issue, name); true when it was stored.
    bool SaveMedia(std::string_view name, std::string_view issue, int straightCount, int id, std::string_view media);
    // Stores MatchNum, the grouped pattern count of the drawn result on the
    // media, in every row of game `id` whose issue is drawn; rows of undrawn
    // issues keep theirs. False when a row could not be read or stored.
    bool UpdateMediaMatches(int id, const MediaMatchStep& step);
    // The stored MatchNum of the current game's row; kNoMediaRow without one,
    // 0 for a row not counted yet (its MatchNum is NULL).
    int MediaMatchNum(std::string_view issue, std::string_view name) const;

    // --- the hit query's temporary table tmp_ShotQueryResult ---
    bool ClearShotResults();
    bool InsertShotResult(const ShotResultRow& row);
    // Every row by the column, then by ChipID; nothing on failure.
    std::optional<std::vector<ShotResultRow>> ShotResults(ShotResultOrder order) const;
    // The rows grouped by WinName, ordered by their average WinGrade.
    std::vector<ShotResultGroup> ShotResultSummary() const;

    // --- generic ---
    bool ExecCommand(Sql sql, const SqlParams& params = {}) { return ExecStatement(sql, params); }
    // The first column of the first row as an integer; 0 on failure.
    int ScalarInt(Sql sql, const SqlParams& params = {}) const;

    // --- writes ---
    // Inserts the draw; when that fails (the issue exists), updates its start
    // time and result. The success of the last statement run.
    bool SaveDraw(int id, std::string_view issue, std::string_view startTime, std::string_view result);
    // Insert only: false when the issue exists or a value is refused.
    bool InsertDraw(int id, std::string_view issue, std::string_view startTime, std::string_view result);
    // Update only: true also when no row has the issue.
    bool UpdateDraw(int id, std::string_view issue, std::string_view startTime, std::string_view result);
    bool DeleteDraw(int id, std::string_view issue);
    bool DeleteGameDraws(int id);
    // Deletes every row of the game but the `keep` newest by start time; rows
    // sharing the start time of the last kept row all stay. Nothing for keep < 1.
    bool KeepNewestDraws(int id, int keep);

    // --- whole tables ---
    // The game's draws in ascending start time, up to an issue when `upTo` is not
    // empty; nothing on failure.
    std::optional<std::vector<number::Draw>> GameDraws(int id, std::string_view upTo = {}) const;
    // The game's drawn rows (a result stored) in ascending start time, as the
    // trend charts and the statistics pages read them; nothing on failure.
    std::optional<std::vector<DrawnRecord>> DrawnRecords(int id) const;
    // --- every column of LotteryIssue, for showing rows as they are stored ---
    std::vector<std::string> IssueColumns() const;
    // The keys of the game's rows, newest first: start time descending (rows
    // without one last), then issue descending.
    std::vector<IssueKey> IssueOrder(int id) const;
    // Every column of one row as text ("" for NULL), in the order of
    // IssueColumns; nothing without that row.
    std::optional<std::vector<std::string>> IssueRow(int id, std::string_view issue) const;

private:
    std::optional<number::Draw> nthDrawnBefore(std::string_view issue, int n) const;

    int lotteryId_;
};

}  // namespace cf::data
