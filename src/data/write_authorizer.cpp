/*
 * Installs an SQLite authorizer for the lifetime of a WriteAuthorizer, so prepared statements may
 * touch only the scope's tables in the main database.
 */
#include "data/write_authorizer.h"

#include <sqlite3.h>
#include <strings.h>

#include <algorithm>
#include <cstring>

namespace cf::data {

namespace {

bool inScope(const WriteScope& scope, const char* table, const char* database) {
    // Temp and attached databases are refused, and table names match without regard to ASCII case.
    if (!table || !database || std::strcmp(database, "main") != 0) return false;
    return std::any_of(scope.tables.begin(), scope.tables.end(),
                       [table](const std::string& t) { return strcasecmp(t.c_str(), table) == 0; });
}

int authorize(void* scope, int action, const char* table, const char*, const char* database, const char*) {
    switch (action) {
    case SQLITE_INSERT:
    case SQLITE_UPDATE:
    case SQLITE_DELETE:
    case SQLITE_READ: return inScope(*static_cast<const WriteScope*>(scope), table, database) ? SQLITE_OK : SQLITE_DENY;
    default: return SQLITE_DENY;
    }
}

}  // namespace

WriteAuthorizer::WriteAuthorizer(sqlite3* connection, const WriteScope& scope)
    : connection_(connection), scope_(scope) {
    // The callback reaches the scope through a reference, so the WriteScope must outlive this
    // object; the const_cast only meets the callback's void* data parameter.
    sqlite3_set_authorizer(connection_, &authorize, const_cast<WriteScope*>(&scope_));
}

WriteAuthorizer::~WriteAuthorizer() { sqlite3_set_authorizer(connection_, nullptr, nullptr); }

}  // namespace cf::data
