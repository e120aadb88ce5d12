#pragma once

#include <cstdint>
#include <string>

namespace UITemplate {

// The game services: the player's sign-in and the cloud copy of the player record.
class SocialFunctions {
public:
    // Whether the services report the player as signed in.
    static bool IsLogined();
    // Refreshes the cloud copy with the record's stored text. Signed out: no call, nothing
    // queued; the next save made while signed in brings the copy up to date.
    static void SaveGame(const std::string& data);
    // Signs in and loads the cloud copy of the player record.
    static void ConnectWithSave();
    // True once the cloud load has finished or been given up.
    static bool SaveLoaded();
    // Submits a score to the named leaderboard while signed in; nothing otherwise.
    static void ReportProgress(const std::string& leaderBoardType, int64_t score);
};

} // namespace UITemplate
