#include "services/Utilities.h"

#include "engine/core/Device.h"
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

void Utilities::ShowMoreGames() {
    switch (engine::Device::Platform()) {
    case engine::RuntimePlatform::Android: engine::Device::OpenUrl(GetAppInfo().PlayStoreHomepage()); break;
    case engine::RuntimePlatform::IPhonePlayer: engine::Device::OpenUrl(GetAppInfo().AppStoreHomepage); break;
    case engine::RuntimePlatform::Other: break;
    }
}

} // namespace UITemplate
