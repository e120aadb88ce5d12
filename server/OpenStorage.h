#pragma once

#include <memory>
#include <string>

#include "server/Storage.h"

namespace gameservices {

// A postgresql:// or postgres:// URL (or a libpq key=value string starting with "host=" or
// "dbname=") opens PostgreSQL; anything else is a SQLite file.
std::unique_ptr<Storage> OpenStorage(const std::string& database, int connections);

} // namespace gameservices
