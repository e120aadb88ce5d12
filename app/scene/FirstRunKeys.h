#pragma once

// Store keys that remember what a new player has been shown once.
namespace FirstRunKeys {
inline constexpr const char* HowToPlayShown = "HowToPlayShown";
inline constexpr const char* TapToStartShown = "TapToStartShown";
} // namespace FirstRunKeys
