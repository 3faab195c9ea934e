#pragma once
// The tables of the draw database and their versions. PRAGMA user_version holds
// the version a file has; each upgrade step runs in one transaction, so a
// user's draws survive every later addition to the schema.

namespace SQLite {
class Database;
}

namespace cf::data {

inline constexpr int kSchemaVersion = 1;

// The game of this program, seeded with its rule and prize table.
inline constexpr int kDefaultLotteryId = 1;
inline constexpr const char* kDefaultLotteryName = "江西时时彩";

// Brings the file to kSchemaVersion. Throws DatabaseError for a file of a newer
// version or when a step fails (the step leaves nothing behind).
void upgradeSchema(SQLite::Database& db);

}  // namespace cf::data
