#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "server/Storage.h"

// The stores the server tests run against: SQLite always, PostgreSQL when
// TORSIGRID_TEST_POSTGRES holds a connection string (tools/test-postgres.sh sets it).
namespace servicetests {

std::vector<std::string> Backends();

// A fresh, migrated store of the kind; a SQLite file lives in a folder removed with the store.
class FreshStorage {
public:
    explicit FreshStorage(const std::string& backend);
    ~FreshStorage();
    FreshStorage(const FreshStorage&) = delete;
    FreshStorage& operator=(const FreshStorage&) = delete;

    gameservices::Storage& Get() { return *_storage; }
    // What --database would be given for this store.
    const std::string& Database() const { return _database; }
    // Other players' bests, written straight into the tables in one go: `count` players with
    // values count-1 down to 0.
    void SeedScores(const std::string& board, int count);
    // SQL of the test's own, run past the service.
    void Exec(const std::string& sql);
    // Rows of a table, read past the service.
    int64_t Rows(const std::string& table);

private:
    std::string _backend;
    std::filesystem::path _folder;
    std::string _database;
    std::unique_ptr<gameservices::Storage> _storage;
};

} // namespace servicetests
