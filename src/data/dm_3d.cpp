/*
 * Implements Tdm3D's reads and writes on LotteryIssue, LotteryRule, LotteryInfo and CodeCountStat
 * through the base-class helpers ColumnTexts, ScalarText, ForEachRow, ForEachRowWhile and
 * ExecStatement. Queries on the current game bind lotteryId_; the others take the game id. Most
 * queries order by StartTime and then Issue, descending. The Nth…Before methods share
 * nthDrawnBefore, which reads one row at an offset. The constructor runs upgradeSchema before any
 * query, and the draw writes pass the start time through canonicalStartTime.
 */
#include "data/dm_3d.h"

#include <SQLiteCpp/Database.h>

#include <algorithm>

#include "base/trim.h"
#include "data/draw_check.h"
#include "data/schema.h"
#include "data/stored_order_rows.h"

// A "+" before Issue in a condition keeps the planner off the key index, whose
// range would hand every earlier row to a sort by start time: the time index
// gives the rows newest first and a LIMIT stops at once.

namespace cf::data {

namespace {

std::vector<std::string> trimmedAll(std::vector<std::string> texts) {
    for (auto& text : texts) text = base::trimmed(text);
    return texts;
}

// Columns 0-3 of a row selected as Issue, Result, Try, StartTime.
// Issue, result, trial number and start time; NULL reads as "".
number::Draw drawOf(const RowReader& row) {
    // The indices follow the SELECT lists of nthDrawnBefore and GameDraws: Issue, Result, Try,
    // StartTime.
    return {std::string(row.view(0)), std::string(row.view(1)), std::string(row.view(2)), std::string(row.view(3))};
}

}  // namespace

std::optional<std::string> canonicalStartTime(std::string_view text) {
    const std::string clean = base::trimmed(text);
    // A text carrying a time is read as a date and time first; a bare date is tried only after
    // that fails.
    auto time = base::parseDateTime(clean);
    if (!time) time = base::parseDate(clean);
    if (!time) return std::nullopt;
    return base::formatDateTime(*time);
}

std::string formatResult(std::string_view result) {
    std::string shown;
    // "123456" shows as "1 2 3", "12" as "1 2"; characters past the third are dropped.
    for (char c : result.substr(0, 3)) shown += shown.empty() ? std::string(1, c) : std::string{' ', c};
    return shown;
}

Tdm3D::Tdm3D(const base::ProgramFolder& folder, int lotteryId) : Tdm3D(folder.path(kDatabaseFile), lotteryId) {}

Tdm3D::Tdm3D(const std::filesystem::path& file, int lotteryId) : TdmAdoBase(file), lotteryId_(lotteryId) {
    // Run here so that every later query sees the current tables.
    upgradeSchema(database());
}

std::vector<std::string> Tdm3D::AllIssues() const {
    // Only this list is trimmed; IssuesUpTo returns the issues as stored.
    return trimmedAll(ColumnTexts(
        "SELECT Issue FROM LotteryIssue WHERE LotteryID = ?1 ORDER BY StartTime DESC, Issue DESC", {lotteryId_}));
}

std::string Tdm3D::NewestResult() const {
    // Unlike the other queries, this orders by EndTime first, and the result is not trimmed.
    return ScalarText(
        "SELECT Result FROM LotteryIssue WHERE Result <> '' AND LotteryID = ?1 "
        "ORDER BY EndTime DESC, StartTime DESC, Issue DESC LIMIT 1",
        {lotteryId_}, "");
}

std::string Tdm3D::ResultOf(std::string_view issue) const {
    // An undrawn row, whose result is '', gives "" just as a missing row does.
    return base::trimmed(ScalarText("SELECT Result FROM LotteryIssue WHERE Result <> '' AND LotteryID = ?1 AND Issue = ?2",
                              {lotteryId_, issue}, ""));
}

std::string Tdm3D::LatestResultBefore(std::string_view issue) const { return NthResultBefore(issue, 0); }

std::vector<std::string> Tdm3D::IssuesUpTo(std::string_view issue) const {
    // The bound includes the issue itself and compares as text, so "10" counts as below "9".
    return ColumnTexts(
        "SELECT Issue FROM LotteryIssue WHERE LotteryID = ?1 AND +Issue <= ?2 "
        "ORDER BY StartTime DESC, Issue DESC",
        {lotteryId_, issue});
}

std::optional<number::Draw> Tdm3D::nthDrawnBefore(std::string_view issue, int n) const {
    std::optional<number::Draw> found;
    // A negative n returns nothing without querying; OFFSET n then picks the 0-based row, and
    // LIMIT 1 runs the callback at most once.
    if (n < 0) return found;
    ForEachRow(
        "SELECT Issue, Result, Try, StartTime FROM LotteryIssue WHERE Result <> '' AND LotteryID = ?1 "
        "AND +Issue < ?2 ORDER BY StartTime DESC, Issue DESC LIMIT 1 OFFSET ?3",
        {lotteryId_, issue, n}, [&](const RowReader& row) { found = drawOf(row); });
    return found;
}

std::string Tdm3D::NthResultBefore(std::string_view issue, int n) const {
    const auto draw = nthDrawnBefore(issue, n);
    // Only the result is trimmed; NthIssueBefore and NthTryBefore return their columns as stored.
    return draw ? base::trimmed(draw->result) : "";
}

std::string Tdm3D::NthIssueBefore(std::string_view issue, int n) const {
    const auto draw = nthDrawnBefore(issue, n);
    return draw ? draw->issue : "";
}

std::string Tdm3D::NthTryBefore(std::string_view issue, int n) const {
    const auto draw = nthDrawnBefore(issue, n);
    return draw ? draw->tryNumber : "";
}

std::vector<std::string> Tdm3D::IssueResultLines(std::string_view issue, int n) const {
    std::vector<std::string> lines;
    ForEachRow(
        "SELECT Issue, Result FROM LotteryIssue WHERE Result <> '' AND LotteryID = ?1 AND +Issue < ?2 "
        "ORDER BY StartTime DESC, Issue DESC LIMIT ?3",
        {lotteryId_, issue, std::max(n, 0)},
        [&](const RowReader& row) { lines.push_back(row.text(0) + "-" + row.text(1)); });
    return lines;
}

std::vector<std::string> Tdm3D::TopResultsBefore(std::string_view issue, int n) const {
    // Undrawn rows are not filtered out here, and the results come back untrimmed.
    return ColumnTexts(
        "SELECT Result FROM LotteryIssue WHERE LotteryID = ?1 AND +Issue < ?2 "
        "ORDER BY StartTime DESC, Issue DESC LIMIT ?3",
        {lotteryId_, issue, std::max(n, 0)});
}

int Tdm3D::DigitMissTotal(std::string_view code, std::string_view issue) const {
    // Reads newest first and stops once every digit of the code has been seen.
    std::string pending(code.substr(0, 3));
    int total = 0;
    ForEachRowWhile(
        "SELECT Result FROM LotteryIssue WHERE Result <> '' AND LotteryID = ?1 AND +Issue < ?2 "
        "ORDER BY StartTime DESC, Issue DESC",
        {lotteryId_, issue}, [&](const RowReader& row) {
            const std::string result = row.text(0);
            std::string stillMissing;
            for (char digit : pending)
                if (result.find(digit) == std::string::npos) stillMissing += digit;
            total += static_cast<int>(stillMissing.size());
            pending = stillMissing;
            return !pending.empty();
        });
    return total;
}

GameInfo Tdm3D::LoadGameInfo(int id) const {
    // The rule stays empty unless the join finds a row; if several rows match, the last one read
    // wins.
    GameInfo info{id, GameName(id), std::nullopt};
    ForEachRow(
        "SELECT a.RuleID, a.RuleName, a.CodeMin, a.CodeMax, a.CodeCount, a.WantSeqShot, a.BTime, a.ETime, "
        "a.Interval, a.BitStr FROM LotteryRule AS a, LotteryInfo AS b "
        "WHERE a.RuleID = b.RuleIDA AND b.LotteryID = ?1",
        {id}, [&](const RowReader& row) {
            // The argument order must match both the SELECT list and the field order of GameRule.
            info.rule = GameRule{static_cast<int>(row.integer(0)),
                                 row.text(1),
                                 static_cast<int>(row.integer(2)),
                                 static_cast<int>(row.integer(3)),
                                 static_cast<int>(row.integer(4)),
                                 row.integer(5) != 0,
                                 row.text(6),
                                 row.text(7),
                                 static_cast<int>(row.integer(8)),
                                 row.text(9)};
        });
    return info;
}

std::string Tdm3D::GameName(int id) const {
    return ScalarText("SELECT LotteryName FROM LotteryInfo WHERE LotteryID = ?1", {id}, "");
}

base::DateTime Tdm3D::IssueDate(int id, std::string_view issue, const base::DateTime& today) const {
    std::optional<std::string> start;
    ForEachRow("SELECT StartTime FROM LotteryIssue WHERE LotteryID = ?1 AND Issue = ?2", {id, issue},
               [&](const RowReader& row) { start = row.text(0); });
    if (!start) return today;
    if (const auto time = base::parseDateTime(*start)) return *time;
    // Used only when the row exists but its start time does not parse.
    return issueDay(issue).value_or(today);
}

std::string Tdm3D::ResultAtOrBefore(int id, std::string_view issue, int n) const {
    // A negative n gives "" without querying.
    if (n < 0) return {};
    return base::trimmed(
        ScalarText("SELECT Result FROM LotteryIssue WHERE +Issue <= ?2 AND LotteryID = ?1 "
                   "ORDER BY StartTime DESC, Issue DESC LIMIT 1 OFFSET ?3",
                   {id, issue, n}, ""));
}

std::optional<base::DateTime> Tdm3D::LatestDrawDate(int id) const {
    const std::string newest = ScalarText("SELECT MAX(StartTime) FROM LotteryIssue WHERE LotteryID = ?1", {id}, "");
    // Only the first ten characters, the date part of the canonical start time, are parsed.
    return base::parseDate(std::string_view(newest).substr(0, 10));
}

std::string Tdm3D::LatestIssue(int id) const {
    // The maximum is taken as text, so it is the greatest issue string, not necessarily the newest
    // by time.
    return ScalarText("SELECT MAX(Issue) FROM LotteryIssue WHERE Result <> '' AND LotteryID = ?1", {id}, "");
}

std::vector<std::string> Tdm3D::CodeCountValues(std::string_view item) const {
    // Ordering by rowid keeps the values in the order they were inserted.
    return ColumnTexts("SELECT ItemValue FROM CodeCountStat WHERE ItemType = ?1 ORDER BY rowid", {item});
}

std::optional<int> Tdm3D::CodeCountOf(std::string_view item, std::string_view value) const {
    // The optional stays empty when no row exists, which keeps "no row" apart from a stored count
    // of 0; DatabaseCodeCountSource relies on that difference.
    std::optional<int> count;
    ForEachRow("SELECT CodeCount FROM CodeCountStat WHERE ItemType = ?1 AND ItemValue = ?2", {item, value},
               [&](const RowReader& row) { count = static_cast<int>(row.integer(0)); });
    return count;
}

int Tdm3D::ScalarInt(Sql sql, const SqlParams& params) const {
    int value = 0;
    ForEachRowWhile(sql, params, [&](const RowReader& row) {
        value = static_cast<int>(row.integer(0));
        // Returning false stops after the first row; with no row, or on failure, value stays 0.
        return false;
    });
    return value;
}

bool Tdm3D::SaveDraw(int id, std::string_view issue, std::string_view startTime, std::string_view result) {
    if (InsertDraw(id, issue, startTime, result)) return true;
    // Only a row that is really there counts as saved.
    return UpdateDraw(id, issue, startTime, result) && Changes() > 0;
}

bool Tdm3D::InsertDraw(int id, std::string_view issue, std::string_view startTime, std::string_view result) {
    // An unreadable time goes in as it is, and the table refuses it.
    const auto start = canonicalStartTime(startTime);
    return ExecStatement("INSERT INTO LotteryIssue (LotteryID, Issue, StartTime, Result) VALUES (?1, ?2, ?3, ?4)",
                         {id, issue, start ? *start : std::string(startTime), result});
}

bool Tdm3D::UpdateDraw(int id, std::string_view issue, std::string_view startTime, std::string_view result) {
    const auto start = canonicalStartTime(startTime);
    return ExecStatement("UPDATE LotteryIssue SET StartTime = ?1, Result = ?2 WHERE LotteryID = ?3 AND Issue = ?4",
                         {start ? *start : std::string(startTime), result, id, issue});
}

bool Tdm3D::DeleteDraw(int id, std::string_view issue) {
    return ExecStatement("DELETE FROM LotteryIssue WHERE LotteryID = ?1 AND Issue = ?2", {id, issue});
}

bool Tdm3D::DeleteGameDraws(int id) { return ExecStatement("DELETE FROM LotteryIssue WHERE LotteryID = ?1", {id}); }

bool Tdm3D::KeepNewestDraws(int id, int keep) {
    // Returns true without deleting anything.
    if (keep < 1) return true;
    // Below the start time of the keep-th newest row ('' when there are fewer rows,
    // which nothing is below) every row goes, rows without a start time too.
    return ExecStatement(
        "DELETE FROM LotteryIssue WHERE LotteryID = ?1 AND IFNULL(StartTime, '') < IFNULL("
        "(SELECT StartTime FROM LotteryIssue WHERE LotteryID = ?1 AND StartTime IS NOT NULL "
        "ORDER BY StartTime DESC LIMIT 1 OFFSET ?2 - 1), '')",
        {id, keep});
}

std::optional<std::vector<number::Draw>> Tdm3D::GameDraws(int id, std::string_view upTo) const {
    std::vector<number::Draw> draws;
    draws.reserve(issueRowBound(*this));
    const auto add = [&](const RowReader& row) { draws.push_back(drawOf(row)); };
    // "+" keeps the planner off the indexes: the rows come in stored order.
    const bool read =
        upTo.empty()
            ? ForEachRow("SELECT Issue, Result, Try, StartTime FROM LotteryIssue WHERE +LotteryID = ?1", {id}, add)
            : ForEachRow("SELECT Issue, Result, Try, StartTime FROM LotteryIssue "
                         "WHERE +LotteryID = ?1 AND +Issue <= ?2",
                         {id, upTo}, add);
    // A failed read discards the rows gathered so far.
    if (!read) return std::nullopt;
    // The query has no ORDER BY, so the order is set here in memory.
    putInTimeOrder(draws);
    return draws;
}

std::vector<std::string> Tdm3D::IssueColumns() const {
    // Ordering by cid gives the declared column order, which IssueRow's SELECT * also follows.
    return ColumnTexts("SELECT name FROM pragma_table_info('LotteryIssue') ORDER BY cid", {});
}

std::vector<IssueKey> Tdm3D::IssueOrder(int id) const {
    std::vector<IssueKey> keys;
    ForEachRow("SELECT StartTime, Issue FROM LotteryIssue WHERE LotteryID = ?1 ORDER BY StartTime DESC, Issue DESC",
               {id}, [&](const RowReader& row) { keys.push_back({row.text(0), row.text(1)}); });
    return keys;
}

std::optional<std::vector<std::string>> Tdm3D::IssueRow(int id, std::string_view issue) const {
    std::optional<std::vector<std::string>> values;
    ForEachRow("SELECT * FROM LotteryIssue WHERE LotteryID = ?1 AND Issue = ?2", {id, issue},
               [&](const RowReader& row) {
                   // emplace resets the vector, so if several rows matched, only the last row's
                   // values remain.
                   values.emplace();
                   for (int c = 0; c < row.columnCount(); ++c) values->push_back(row.text(c));
               });
    return values;
}

}  // namespace cf::data
