#pragma once

#include <filesystem>
#include <optional>
#include <string>

namespace engine::platform {

// The game-services account of this device: the player id and the secret token the service
// gave at sign-up. Kept in a file of its own, readable by the user alone, beside the store.
class GamesAccountFile {
public:
    struct Account {
        std::string PlayerId;
        std::string Token;
    };
    // Nothing for a missing or unreadable file (logged when it exists but is unreadable).
    static std::optional<Account> Load(const std::filesystem::path& file);
    // Written whole to a new file that replaces the old one; false (logged) when that fails.
    static bool Save(const std::filesystem::path& file, const Account& account);
};

} // namespace engine::platform
