/*
 * Picks the storage backend from the form of the database string alone, without opening anything
 * to find out. Prefixes match case-sensitively at position 0, and the connection count matters
 * only to PostgreSQL.
 */
#include "server/OpenStorage.h"

#include "server/PostgresStorage.h"
#include "server/SqliteStorage.h"

namespace gameservices {

namespace {

bool StartsWith(const std::string& text, const char* prefix) { return text.rfind(prefix, 0) == 0; }

} // namespace

std::unique_ptr<Storage> OpenStorage(const std::string& database, int connections) {
    if (StartsWith(database, "postgresql://") || StartsWith(database, "postgres://") ||
        StartsWith(database, "host=") || StartsWith(database, "dbname="))
        return std::make_unique<PostgresStorage>(database, connections);
    return std::make_unique<SqliteStorage>(database);
}

} // namespace gameservices
