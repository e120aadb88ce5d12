/*
 * Draws ids and tokens from OpenSSL's random generator and writes them, like token hashes, as
 * lowercase hex. Failures in OpenSSL surface as exceptions, never as a partial result.
 */
#include "server/Credentials.h"

#include <openssl/evp.h>
#include <openssl/rand.h>

#include <stdexcept>
#include <vector>

namespace gameservices {

namespace {

std::string Hex(const unsigned char* bytes, size_t count) {
    static constexpr char Digits[] = "0123456789abcdef";
    std::string text;
    text.reserve(count * 2);
    for (size_t i = 0; i < count; ++i) {
        // High half first: byte 0x3f becomes "3f".
        text += Digits[bytes[i] >> 4];
        text += Digits[bytes[i] & 15];
    }
    return text;
}

std::string RandomHex(size_t bytes) {
    std::vector<unsigned char> buffer(bytes);
    if (RAND_bytes(buffer.data(), static_cast<int>(buffer.size())) != 1)
        throw std::runtime_error("no random bytes from the system");
    return Hex(buffer.data(), buffer.size());
}

} // namespace

// 12 bytes give 24 characters; a token's 32 bytes give 64.
std::string Credentials::NewPlayerId() { return RandomHex(12); }

std::string Credentials::NewToken() { return RandomHex(32); }

// Hashes the token's text as given, not the bytes its hex stands for. No salt goes in, so equal
// tokens give equal hashes.
std::string Credentials::HashToken(const std::string& token) {
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned int length = 0;
    if (EVP_Digest(token.data(), token.size(), digest, &length, EVP_sha256(), nullptr) != 1)
        throw std::runtime_error("SHA-256 failed");
    return Hex(digest, length);
}

} // namespace gameservices
