#pragma once
// While alive, the connection prepares only inserts, updates and deletes on the
// tables of a WriteScope; every other action is refused at prepare time.

#include "data/dm_ado_base.h"

struct sqlite3;

namespace cf::data {

class WriteAuthorizer {
public:
    WriteAuthorizer(sqlite3* connection, const WriteScope& scope);
    ~WriteAuthorizer();
    WriteAuthorizer(const WriteAuthorizer&) = delete;
    WriteAuthorizer& operator=(const WriteAuthorizer&) = delete;

private:
    sqlite3* connection_;
    const WriteScope& scope_;
};

}  // namespace cf::data
