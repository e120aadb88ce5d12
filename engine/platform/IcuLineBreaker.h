#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace engine::platform {

// ICU's line-break iterator as LineBreaks' breaker: the Unicode line-breaking rules for every
// script, Japanese broken between phrases. ICU comes from IcuLibrary; without it (the browser
// build has none) the breaker declines and the table serves.
class IcuLineBreaker {
public:
    static bool Find(std::u32string_view ink, const std::string& language, std::vector<uint8_t>& mayStart);
    // Begins opening ICU on a thread, so that the first text need not wait for it.
    static void StartLoading();
};

} // namespace engine::platform
