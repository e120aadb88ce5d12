#include "services/SocialFunctions.h"

namespace UITemplate {

// No games client is connected, so nobody can be signed in.
bool SocialFunctions::IsLogined() { return false; }

void SocialFunctions::SaveGame(const std::string& /*data*/) {
    if (!IsLogined()) return;
}

void SocialFunctions::ReportProgress(const std::string&, int64_t) {
    // Nobody can be signed in until the game services land.
}

} // namespace UITemplate
