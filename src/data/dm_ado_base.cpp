/*
 * Implements the database wrapper over SQLiteCpp. Every call runs inside guarded, which turns a
 * SQLite::Exception into false and keeps its message in lastError_, shared by all methods.
 * Statements are prepared for each call, bound in order from ?1, and read through a RowReader over
 * the live statement. ScalarText, ColumnTexts and ForEachRow are all built on ForEachRowWhile.
 * ExecStatements uses the raw sqlite3 API to run outside text one statement at a time, under a
 * WriteAuthorizer, inside one InTransaction.
 */
#include "data/dm_ado_base.h"

#include <SQLiteCpp/SQLiteCpp.h>
#include <sqlite3.h>

#include <optional>

#include "base/text_file.h"
#include "data/write_authorizer.h"

namespace cf::data {

namespace {

// Binds parameters to ?1, ?2 and on in list order; a std::monostate binds NULL.
void bindAll(SQLite::Statement& statement, const SqlParams& params) {
    int index = 1;
    for (const auto& param : params) {
        std::visit(
            [&](const auto& v) {
                using T = std::decay_t<decltype(v)>;
                if constexpr (std::is_same_v<T, std::monostate>)
                    statement.bind(index);
                else
                    statement.bind(index, v);
            },
            param.value());
        ++index;
    }
}

// Only blanks and ";" after the statement.
bool onlySeparators(const char* tail) {
    // "SELECT 1; " passes because its tail is "; ". "SELECT 1; SELECT 2" fails at the second S.
    for (; *tail; ++tail)
        if (*tail != ';' && *tail != ' ' && *tail != '\t' && *tail != '\r' && *tail != '\n') return false;
    return true;
}

// Prepares and runs exactly one statement; the message of a failure, or "".
std::string runOne(sqlite3* connection, const std::string& text) {
    sqlite3_stmt* statement = nullptr;
    const char* tail = nullptr;
    int rc = sqlite3_prepare_v2(connection, text.c_str(), static_cast<int>(text.size()), &statement, &tail);
    // Text holding only blanks or comments prepares with SQLITE_OK but gives no statement.
    if (rc == SQLITE_OK && !statement) return "empty statement";
    // Prepare compiles only the first statement, so a second one would go unrun without a word;
    // the text is refused as a whole instead.
    if (rc == SQLITE_OK && !onlySeparators(tail)) {
        sqlite3_finalize(statement);
        return "more than one statement";
    }
    if (rc == SQLITE_OK) {
        // Result rows are dropped. The loop ends at SQLITE_DONE or at an error code, which the
        // next line reports.
        while ((rc = sqlite3_step(statement)) == SQLITE_ROW) {
        }
    }
    // When prepare failed, statement is still null, and sqlite3_finalize on null does nothing.
    std::string message = rc == SQLITE_DONE ? "" : sqlite3_errmsg(connection);
    sqlite3_finalize(statement);
    return message;
}

}  // namespace

std::string RowReader::text(int column) const {
    const SQLite::Column c = statement_.getColumn(column);
    return c.isNull() ? std::string() : c.getString();
}

std::string_view RowReader::view(int column) const {
    const SQLite::Column c = statement_.getColumn(column);
    const char* text = c.getText();  // before getBytes, which then measures the text
    return {text, static_cast<std::size_t>(c.getBytes())};
}

std::int64_t RowReader::integer(int column) const { return statement_.getColumn(column).getInt64(); }

bool RowReader::isNull(int column) const { return statement_.isColumnNull(column); }

int RowReader::columnCount() const { return statement_.getColumnCount(); }

std::string RowReader::columnName(int column) const { return statement_.getColumnName(column); }

TdmAdoBase::TdmAdoBase(const std::filesystem::path& file) {
    try {
        // The folder is created first, because opening a new file in a missing folder fails. 5000
        // is the busy timeout in milliseconds.
        std::filesystem::create_directories(file.parent_path());
        db_ = std::make_unique<SQLite::Database>(file, SQLite::OPEN_READWRITE | SQLite::OPEN_CREATE, 5000);
        // Write-ahead log: a commit per stored draw stays cheap, readers never block.
        db_->exec("PRAGMA journal_mode=WAL");
        // With WAL, NORMAL syncs at checkpoints rather than at every commit.
        db_->exec("PRAGMA synchronous=NORMAL");
    } catch (const std::exception& e) {
        // Any failure, including a filesystem error from create_directories, becomes a
        // DatabaseError that names the file.
        throw DatabaseError(file.string() + ": " + e.what());
    }
}

TdmAdoBase::~TdmAdoBase() = default;

// Only SQLite::Exception is caught; other exceptions, such as those thrown by row callbacks, go on
// to the caller. lastError_ is mutable so that const readers can record failures.
bool TdmAdoBase::guarded(const std::function<void()>& work) const {
    try {
        work();
        return true;
    } catch (const SQLite::Exception& e) {
        lastError_ = e.what();
        return false;
    }
}

bool TdmAdoBase::ExecStatement(Sql sql, const SqlParams& params) {
    return guarded([&] {
        SQLite::Statement statement(*db_, sql.text());
        bindAll(statement, params);
        statement.exec();
    });
}

// If the second of three statements fails, 2 is returned and LastError holds the second one's
// message. If the begin or the commit fails, 0 is returned whatever ran.
int TdmAdoBase::ExecStatements(const std::vector<std::string>& statements, const WriteScope& scope) {
    sqlite3* connection = db_->getHandle();
    int succeeded = 0;
    const bool committed = InTransaction([&] {
        // The authorizer lives only for this lambda, so it covers exactly the outside statements
        // and not the commit.
        const WriteAuthorizer authorizer(connection, scope);
        for (const auto& text : statements) {
            const std::string failure = runOne(connection, text);
            if (failure.empty())
                ++succeeded;
            else
                lastError_ = failure;
        }
        return true;
    });
    return committed ? succeeded : 0;
}

int TdmAdoBase::ExecStatementFile(const std::filesystem::path& file, const WriteScope& scope) {
    const auto lines = base::readTextLines(file);
    return lines ? ExecStatements(*lines, scope) : 0;
}

std::string TdmAdoBase::ScalarText(Sql sql, const SqlParams& params, std::string_view def) const {
    std::string value(def);
    // Returning false stops at the first row. With no row, or a failed prepare, value stays `def`.
    ForEachRowWhile(sql, params, [&](const RowReader& row) {
        value = row.text(0);
        return false;
    });
    return value;
}

std::string TdmAdoBase::ListText(Sql sql, const SqlParams& params, std::string_view separator) const {
    return base::joinLines(ColumnTexts(sql, params), separator);
}

std::vector<std::string> TdmAdoBase::ColumnTexts(Sql sql, const SqlParams& params) const {
    std::vector<std::string> texts;
    // A failure partway through discards the rows already gathered, so a partial column never
    // passes for a whole one.
    if (!ForEachRow(sql, params, [&](const RowReader& row) { texts.push_back(row.text(0)); })) texts.clear();
    return texts;
}

bool TdmAdoBase::ForEachRow(Sql sql, const SqlParams& params,
                            const std::function<void(const RowReader&)>& onRow) const {
    return ForEachRowWhile(sql, params, [&](const RowReader& row) {
        onRow(row);
        return true;
    });
}

bool TdmAdoBase::ForEachRowWhile(Sql sql, const SqlParams& params,
                                 const std::function<bool(const RowReader&)>& onRow) const {
    return guarded([&] {
        SQLite::Statement statement(*db_, sql.text());
        bindAll(statement, params);
        const RowReader row(statement);
        // One RowReader serves every row, because it reads whichever row executeStep last moved
        // to.
        while (statement.executeStep() && onRow(row)) {
        }
    });
}

bool TdmAdoBase::DeleteAll(std::string_view table) {
    // The table's name as the database itself spells it, so no outside text reaches the statement.
    const std::string stored = ScalarText(
        "SELECT name FROM sqlite_master WHERE type = 'table' AND name = ?1 "
        "COLLATE NOCASE AND name NOT LIKE 'sqlite_%'",
        {table}, "");
    // An empty name means no match or a failed lookup. COLLATE NOCASE lets "lotteryissue" find
    // "LotteryIssue", and SQLite's internal tables are excluded.
    if (stored.empty()) {
        lastError_ = "no such table: " + std::string(table);
        return false;
    }
    // The name is quoted as an identifier.
    return guarded([&] { db_->exec("DELETE FROM \"" + stored + "\""); });
}

int TdmAdoBase::Changes() const { return db_->getChanges(); }

bool TdmAdoBase::InTransaction(const std::function<bool()>& work) {
    // The transaction sits in an optional so that a failing begin is caught by guarded. Without a
    // commit, the Transaction's destructor rolls it back.
    std::optional<SQLite::Transaction> transaction;
    if (!guarded([&] { transaction.emplace(*db_); })) return false;
    if (!work()) return false;  // the transaction rolls back as it goes
    // A failed commit gives false; the destructor then rolls back.
    return guarded([&] { transaction->commit(); });
}

}  // namespace cf::data
