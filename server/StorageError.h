#pragma once

#include <stdexcept>

namespace gameservices {

// The database refused or failed a step; the request answers 500 and the server goes on.
class StorageError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

} // namespace gameservices
