/*
 * Opens the app's store, social, privacy and support links through the device, taking their
 * addresses from one lazily loaded AppInfo record. The store links depend on the running platform,
 * while the others are the same everywhere. Support mails are built as mailto links, whose subject
 * and body pass through EscapeURL first.
 */
#include "services/Utilities.h"

#include "engine/core/Device.h"
#include "engine/core/Log.h"
#include "engine/core/Resources.h"

namespace UITemplate {

// Defaults are kept just like a loaded record, so a missing resource is looked up and logged once,
// not at each call. The returned reference is good until ResetProcessState destroys the record.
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

void Utilities::ResetProcessState() { _appInfo.reset(); }

void Utilities::OpenStore() {
    switch (engine::Device::Platform()) {
    case engine::RuntimePlatform::Android: engine::Device::OpenUrl(GetAppInfo().PlayStoreLink()); break;
    case engine::RuntimePlatform::IPhonePlayer: engine::Device::OpenUrl(GetAppInfo().AppStoreLink()); break;
    case engine::RuntimePlatform::Other: break;
    }
}

void Utilities::ShowMoreGames() {
    switch (engine::Device::Platform()) {
    case engine::RuntimePlatform::Android: engine::Device::OpenUrl(GetAppInfo().PlayStoreHomepage()); break;
    case engine::RuntimePlatform::IPhonePlayer: engine::Device::OpenUrl(GetAppInfo().AppStoreHomepage); break;
    case engine::RuntimePlatform::Other: break;
    }
}


void Utilities::OpenFacebookPage() { engine::Device::OpenUrl(GetAppInfo().FacebookLink()); }

void Utilities::OpenTwitterPage() { engine::Device::OpenUrl(GetAppInfo().TwitterLink()); }

void Utilities::OpenPrivacyPolicy() { engine::Device::OpenUrl(GetAppInfo().PrivacyPolicy); }

void Utilities::ContactUs(const std::string& mailSubject, const std::string& mailBody) {
    // Unescaped, an & in the subject would end that field and start another.
    engine::Device::OpenUrl("mailto:" + GetAppInfo().SupportEmail + "?subject=" + EscapeURL(mailSubject) +
                            "&body=" + EscapeURL(mailBody));
}

std::string Utilities::EscapeURL(const std::string& url) {
    static constexpr std::string_view Reserved = "@&;:<>=?\"'/\\!#%+$,{}|^[]`";
    static constexpr char Hex[] = "0123456789abcdef";
    std::string escaped;
    escaped.reserve(url.size() * 3);
    for (const char c : url) {
        // Where char is signed, bytes above 127 would be negative and give a wrong index into Hex.
        // As unsigned, é in UTF-8 is 0xC3 0xA9 and becomes %c3%a9; an & is 0x26 and becomes %26.
        const auto byte = static_cast<unsigned char>(c);
        if (byte == ' ') {
            // The "+" that a form would send, as the mail clients read it.
            escaped += "%20";
        } else if (byte < 32 || byte > 126 || Reserved.find(c) != std::string_view::npos) {
            escaped += '%';
            escaped += Hex[byte >> 4];
            escaped += Hex[byte & 0x0F];
        } else {
            escaped += c;
        }
    }
    return escaped;
}

std::string Utilities::SupportSubject() {
    return GetAppInfo().AppName() + " [" + engine::Device::AppVersion() + "] Support";
}

} // namespace UITemplate
