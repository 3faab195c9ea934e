/*
 * Creates and upgrades the draw database schema, with the version kept in SQLite's user_version.
 * Each entry of kSteps moves a file up one version. upgradeSchema runs the pending steps in order,
 * each in its own transaction together with its version bump, so a failure leaves the file at the
 * last completed version. Version 1 creates every table and seeds the rule, the prize grades, the
 * default game and the code count rows.
 */
#include "data/schema.h"

#include <SQLiteCpp/SQLiteCpp.h>

#include <string>

#include "data/code_count_rows.h"
#include "data/dm_ado_base.h"

namespace cf::data {

namespace {

// Start times are "yyyy-mm-dd hh:nn:ss": in that form text order is time order.
constexpr const char* kTablesV1 = R"sql(
CREATE TABLE LotteryInfo (
    LotteryID INTEGER PRIMARY KEY,
    LotteryName TEXT NOT NULL DEFAULT '',
    RuleIDA INTEGER,
    ResultID INTEGER);
CREATE TABLE LotteryRule (
    RuleID INTEGER PRIMARY KEY,
    RuleName TEXT NOT NULL DEFAULT '',
    CodeMin INTEGER, CodeMax INTEGER, CodeCount INTEGER,
    WantSeqShot INTEGER NOT NULL DEFAULT 0,
    BTime TEXT, ETime TEXT,
    Interval INTEGER,
    BitStr TEXT);
CREATE TABLE LotteryIssue (
    LotteryID INTEGER NOT NULL,
    Issue TEXT NOT NULL,
    StartTime TEXT CHECK (StartTime IS NULL OR StartTime IS strftime('%Y-%m-%d %H:%M:%S', StartTime)),
    EndTime TEXT,
    Result TEXT NOT NULL DEFAULT '',
    Try TEXT NOT NULL DEFAULT '',
    Sells NUMERIC, Sale NUMERIC,
    Count1 INTEGER, Count2 INTEGER, Count3 INTEGER,
    Memo TEXT,
    machine TEXT, ball TEXT,
    PRIMARY KEY (LotteryID, Issue));
CREATE INDEX LotteryIssueByTime ON LotteryIssue (LotteryID, StartTime, Issue);
CREATE TABLE CodeCountStat (
    ItemType TEXT NOT NULL,
    ItemValue TEXT NOT NULL,
    CodeCount INTEGER NOT NULL,
    PRIMARY KEY (ItemType, ItemValue));
CREATE TABLE FL_MediaCommend (
    LotID INTEGER NOT NULL,
    LotIssue TEXT NOT NULL,
    MediaName TEXT NOT NULL,
    Commend TEXT,
    FsCount INTEGER,
    MatchNum INTEGER,
    PRIMARY KEY (LotID, LotIssue, MediaName));
CREATE TABLE BonusGrade (
    ResultID INTEGER NOT NULL,
    GradeID INTEGER NOT NULL,
    GradeName TEXT NOT NULL,
    ShotTypeA TEXT NOT NULL,
    GradeMemo TEXT NOT NULL DEFAULT '',
    GradeBouns INTEGER NOT NULL,
    PRIMARY KEY (ResultID, GradeID));
CREATE TABLE tmp_ShotQueryResult (
    ChipID INTEGER, ChipStr TEXT, WinName TEXT, WinGrade INTEGER, WinBonus INTEGER);
INSERT INTO LotteryRule VALUES (1, '三星', 0, 9, 3, 1, '09:00:00', '23:00:00', 10, '百位,十位,个位');
INSERT INTO BonusGrade VALUES (1, 1, '直选', 'AAA', '', 1000);
INSERT INTO BonusGrade VALUES (1, 2, '组三', 'ABB', '', 320);
INSERT INTO BonusGrade VALUES (1, 3, '组六', 'ABC', '', 160);
)sql";

void createV1(SQLite::Database& db) {
    db.exec(kTablesV1);
    // The game gets rule 1 and result 1, which match the LotteryRule and BonusGrade rows seeded
    // above.
    SQLite::Statement game(db, "INSERT INTO LotteryInfo VALUES (?1, ?2, 1, 1)");
    game.bind(1, kDefaultLotteryId);
    game.bind(2, kDefaultLotteryName);
    game.exec();
    SQLite::Statement count(db, "INSERT INTO CodeCountStat VALUES (?1, ?2, ?3)");
    // One prepared statement is reused; reset after each exec lets it run again with new bindings.
    for (const auto& row : codeCountRows()) {
        count.bind(1, row.item);
        count.bind(2, row.value);
        count.bind(3, row.count);
        count.exec();
        count.reset();
    }
}

// Upgrade step k takes a file from version k to k + 1.
using Step = void (*)(SQLite::Database&);
constexpr Step kSteps[] = {&createV1};
// Ties kSchemaVersion to the number of steps, so a step added without a version change, or the
// reverse, does not compile.
static_assert(std::size(kSteps) == kSchemaVersion);

}  // namespace

void upgradeSchema(SQLite::Database& db) {
    // A new file reads 0, so every step runs.
    int version = db.execAndGet("PRAGMA user_version").getInt();
    // A file from a newer schema is refused rather than used with tables this program may not
    // know.
    if (version > kSchemaVersion)
        throw DatabaseError("the draw database has version " + std::to_string(version) +
                            ", newer than this program knows (" + std::to_string(kSchemaVersion) + ")");
    try {
        for (; version < kSchemaVersion; ++version) {
            SQLite::Transaction transaction(db);
            kSteps[version](db);
            // The version is set inside the step's transaction, so it commits with it: a new file
            // runs createV1 and then becomes version 1.
            db.exec("PRAGMA user_version = " + std::to_string(version + 1));
            transaction.commit();
        }
    } catch (const SQLite::Exception& e) {
        // Leaving the loop by this exception destroys the open transaction, which rolls back the
        // failing step.
        throw DatabaseError(std::string("cannot set up the draw database: ") + e.what());
    }
}

}  // namespace cf::data
