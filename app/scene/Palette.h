/*
 * Colour constants shared by the code that builds the screens, defined inline so that the source
 * files including them refer to one object per colour. The opaque tones are written as bytes, and
 * the shade as floats with its own alpha.
 */
#pragma once

#include "engine/math/Color.h"

// The game's colours (assets/Palette.md).
namespace Palette {
inline const engine::Color Background = engine::Color::FromBytes(0x1B, 0x1C, 0x4A);
inline const engine::Color Panel = engine::Color::FromBytes(0x2A, 0x2C, 0x6B);
inline const engine::Color PanelLight = engine::Color::FromBytes(0x3C, 0x3F, 0x8F);
inline const engine::Color Text = engine::Color::FromBytes(0xF5, 0xF4, 0xFF);
inline const engine::Color TextMuted = engine::Color::FromBytes(0xA3, 0xA6, 0xD6);
inline const engine::Color Accent = engine::Color::FromBytes(0xF2, 0x5C, 0x3C);
inline const engine::Color Secondary = engine::Color::FromBytes(0x4F, 0x86, 0xF7);
inline const engine::Color Mint = engine::Color::FromBytes(0x5C, 0xC9, 0x8E);
inline const engine::Color Grey = engine::Color::FromBytes(0x6E, 0x71, 0x9E);
inline const engine::Color Victory = engine::Color::FromBytes(0x4F, 0xE0, 0xD2);
inline const engine::Color GameOver = engine::Color::FromBytes(0xFF, 0x6B, 0x81);
inline const engine::Color Coin = engine::Color::FromBytes(0xFF, 0xC2, 0x33);
// The one entry written with a fourth component: at 0.72 alpha, about 28% of what lies behind
// still shows.
inline const engine::Color Shade = engine::Color{0.05f, 0.05f, 0.16f, 0.72f};
} // namespace Palette
