#include "services/Utilities.h"

#include "engine/core/Log.h"
#include "engine/core/Resources.h"

namespace UITemplate {

const AppInfo& Utilities::GetAppInfo() {
    if (!_appInfo) {
        const std::optional<std::string> text = engine::Resources::LoadText("AppInfo");
        if (text) {
            _appInfo = AppInfo::FromJson(*text);
        } else {
            engine::Log::Write("AppInfo: resource not found; using the defaults");
            _appInfo.emplace();
        }
    }
    return *_appInfo;
}

void Utilities::ResetForTests() { _appInfo.reset(); }

} // namespace UITemplate
