/*
 * Stores the account as a JSON object with the strings playerId and token. Save writes a second
 * file beside the old one and renames it into place only once each step before has succeeded, so a
 * failed save leaves the former account for Load. Log lines carry the file's name, not its
 * contents.
 */
#include "engine/platform/GamesAccountFile.h"

#include <fcntl.h>
#include <unistd.h>

#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

#include "engine/core/Log.h"

namespace engine::platform {

std::optional<GamesAccountFile::Account> GamesAccountFile::Load(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) return std::nullopt;
    std::stringstream text;
    text << in.rdbuf();
    // With exceptions turned off, bad JSON gives a discarded value, which fails is_object and so
    // reaches the log line below.
    const nlohmann::json json = nlohmann::json::parse(text.str(), nullptr, false);
    if (json.is_object() && json.contains("playerId") && json["playerId"].is_string() && json.contains("token") &&
        json["token"].is_string()) {
        Account account{json["playerId"].get<std::string>(), json["token"].get<std::string>()};
        if (!account.PlayerId.empty() && !account.Token.empty()) return account;
    }
    Log::Write("Games service: the account file " + file.filename().string() + " is unreadable; ignored");
    return std::nullopt;
}

bool GamesAccountFile::Save(const std::filesystem::path& file, const Account& account) {
    const std::string text = nlohmann::json{{"playerId", account.PlayerId}, {"token", account.Token}}.dump();
    const std::filesystem::path fresh = file.string() + ".new";
    // Created for the user alone: the token signs in as this player.
    const int fd = ::open(fresh.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    // A short write counts as failure, and fsync precedes the rename so the data is on disk before
    // it replaces the old file.
    bool ok = fd >= 0 && ::write(fd, text.data(), text.size()) == static_cast<ssize_t>(text.size()) && ::fsync(fd) == 0;
    // close stands first so that it runs even when writing failed.
    if (fd >= 0) ok = (::close(fd) == 0) && ok;
    std::error_code error;
    if (ok) std::filesystem::rename(fresh, file, error);
    if (ok && !error) return true;
    std::filesystem::remove(fresh, error);
    Log::Write("Games service: the account could not be kept in " + file.filename().string());
    return false;
}

} // namespace engine::platform
