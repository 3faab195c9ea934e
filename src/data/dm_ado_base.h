#pragma once
// TdmAdoBase: the one connection to the draw database and its generic helpers.
// Queries are literals with bound parameters (sql.h). A failing statement keeps
// its message as LastError and reports failure through the result.

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "data/sql.h"

namespace SQLite {
class Database;
class Statement;
}  // namespace SQLite

namespace cf::data {

// The database cannot be opened or brought up to date.
class DatabaseError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The current row of a query, by 0-based column; NULL reads as "" or 0.
class RowReader {
public:
    explicit RowReader(SQLite::Statement& statement) : statement_(statement) {}
    std::string text(int column) const;
    // The same without a copy; valid until the next row.
    std::string_view view(int column) const;
    std::int64_t integer(int column) const;
    bool isNull(int column) const;
    int columnCount() const;
    std::string columnName(int column) const;

private:
    SQLite::Statement& statement_;
};

// The tables statements of outside origin may change: they may insert, update
// and delete rows there (reading those tables' columns in their conditions) and
// nothing else.
struct WriteScope {
    std::vector<std::string> tables;
};

class TdmAdoBase {
public:
    // Opens the file, creating it (and its folder) when missing. Throws DatabaseError.
    explicit TdmAdoBase(const std::filesystem::path& file);
    virtual ~TdmAdoBase();
    TdmAdoBase(const TdmAdoBase&) = delete;
    TdmAdoBase& operator=(const TdmAdoBase&) = delete;

    bool ExecStatement(Sql sql, const SqlParams& params = {});
    // Statements of outside origin (one statement each) under the authorizer of
    // `scope`, in one transaction; failures are skipped. Returns how many succeeded.
    int ExecStatements(const std::vector<std::string>& statements, const WriteScope& scope);
    // ExecStatements over the lines of a text file; 0 when it cannot be read.
    int ExecStatementFile(const std::filesystem::path& file, const WriteScope& scope);

    // The first column of the first row as text; `def` without a row or on failure.
    std::string ScalarText(Sql sql, const SqlParams& params, std::string_view def) const;
    // The first column of every row joined with `separator`.
    std::string ListText(Sql sql, const SqlParams& params, std::string_view separator) const;
    // The first column of every row; empty on failure.
    std::vector<std::string> ColumnTexts(Sql sql, const SqlParams& params) const;
    // Calls onRow for every row; false on failure.
    bool ForEachRow(Sql sql, const SqlParams& params, const std::function<void(const RowReader&)>& onRow) const;
    // The same, stopping at the first row for which onRow returns false.
    bool ForEachRowWhile(Sql sql, const SqlParams& params, const std::function<bool(const RowReader&)>& onRow) const;
    // Empties one of the database's own tables.
    bool DeleteAll(std::string_view table);

    // Rows changed by the last statement.
    int Changes() const;
    const std::string& LastError() const { return lastError_; }

    // Runs `work` in one transaction, committed when it returns true and rolled
    // back when it returns false or throws (the exception goes on).
    bool InTransaction(const std::function<bool()>& work);

protected:
    SQLite::Database& database() { return *db_; }
    // Catches the database's exceptions: false with the message kept.
    bool guarded(const std::function<void()>& work) const;

private:
    std::unique_ptr<SQLite::Database> db_;
    mutable std::string lastError_;
};

}  // namespace cf::data
