// The language list asset: any text gives a list of complete entries or nothing.
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "fuzz/FuzzSetup.h"
#include "localisation/Languages.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    FuzzSetup::Prepare("languages");
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const auto list = MultiLanguage::Languages::Parse(std::string_view(reinterpret_cast<const char*>(data), size));
    if (!list) return 0;
    for (const auto& language : list->LanguageList)
        if (language.LanguageCode.empty() || language.LanguageString.empty()) std::abort();
    return 0;
}
