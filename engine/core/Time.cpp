/*
 * Advances the game and real clocks by each frame's delta.
 */
#include "engine/core/Time.h"

namespace engine {

void Time::BeginFrame(float realDeltaSeconds) {
    // Keeps both clocks from running backwards.
    if (realDeltaSeconds < 0.0f) realDeltaSeconds = 0.0f;
    ++_frameCount;
    _unscaledDeltaTime = realDeltaSeconds;
    // At scale 0.5, a 0.02 s frame adds 0.01 s of game time.
    _deltaTime = realDeltaSeconds * _timeScale;
    _realTime += realDeltaSeconds;
    _gameTime += static_cast<double>(_deltaTime);
}

void Time::Reset() {
    _deltaTime = 0.0f;
    _unscaledDeltaTime = 0.0f;
    _timeScale = 1.0f;
    _frameCount = 0;
    _gameTime = 0.0;
    _realTime = 0.0;
}

} // namespace engine
