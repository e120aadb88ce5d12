#pragma once

#include <cstdint>

namespace engine {

// Frame clock. Game time is scaled by the global time scale; real time is not.
class Time {
public:
    static float DeltaTime() { return _deltaTime; }
    static float UnscaledDeltaTime() { return _unscaledDeltaTime; }
    static float TimeScale() { return _timeScale; }
    static void SetTimeScale(float scale) { _timeScale = scale < 0.0f ? 0.0f : scale; }
    static int64_t FrameCount() { return _frameCount; }
    static double GameTime() { return _gameTime; }
    static double RealTime() { return _realTime; }

    // Called once at the start of every frame by the scene.
    static void BeginFrame(float realDeltaSeconds);
    static void Reset();

private:
    static inline float _deltaTime = 0.0f;
    static inline float _unscaledDeltaTime = 0.0f;
    static inline float _timeScale = 1.0f;
    static inline int64_t _frameCount = 0;
    static inline double _gameTime = 0.0;
    static inline double _realTime = 0.0;
};

} // namespace engine
