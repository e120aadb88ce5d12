#pragma once

#include <span>

namespace gameservices {

// The schema's history, one step per version, in both dialects side by side so the two stores
// never drift apart. A new change is a new step at the end; a shipped step never changes.
struct Migration {
    int Version;
    const char* Sqlite;
    const char* Postgres;
};

std::span<const Migration> Migrations();

} // namespace gameservices
