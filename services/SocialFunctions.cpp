#include "services/SocialFunctions.h"

namespace UITemplate {

// No games client is connected, so nobody can be signed in.
bool SocialFunctions::IsLogined() { return false; }

// Nobody can be signed in until the game services are connected: nothing is sent or queued.
void SocialFunctions::SaveGame(const std::string&) {}

void SocialFunctions::ReportProgress(const std::string&, int64_t) {}

void SocialFunctions::ConnectWithSave() {}

// Without a games client there is no cloud copy to wait for.
bool SocialFunctions::SaveLoaded() { return true; }

} // namespace UITemplate
