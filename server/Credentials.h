#pragma once

#include <string>

namespace gameservices {

// Player ids and secret tokens. The server keeps only a token's hash, so a copy of the database
// signs no one in; the token itself is high-entropy, so a plain SHA-256 is enough.
class Credentials {
public:
    static std::string NewPlayerId();
    static std::string NewToken();
    static std::string HashToken(const std::string& token);
};

} // namespace gameservices
