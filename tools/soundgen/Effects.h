#pragma once

#include <cstdint>

#include "Clip.h"

// The one-shot sounds, each mastered for its kind as the game plays it.
namespace soundgen {

Clip RightChime(int first, int second);
Clip Wrong();
Clip GameOver();
Clip Click(double from, double to, double tapFrequency, std::uint32_t seed);
// One tick of the wheel's flapper and the quiet after it: the wheel restarts it at each peg.
Clip WheelTick();
Clip Money();
Clip RankUp();
Clip LevelClear();
Clip CountdownTick();
Clip TimesUp();
Clip NewBest();

}  // namespace soundgen
