#pragma once

namespace UITemplate {

class GameScores;
struct LevelGroup;

// A level game: a level of the current pack, played by the usual rules until its target score,
// which clears it. It plays on a play record of its own while the endless game is kept aside
// (KeptEndlessGame), reports to the pack's board and leaves the best score alone.
// Process-wide; ResetProcessState clears it.
class LevelSession {
public:
    static bool Active() { return _active; }
    // The score that clears the level in play (0 when none is).
    static int Target() { return _target; }
    static float SecondsPlayed() { return _secondsPlayed; }
    // The daily wheel took the screen from the level and closed to the home screen: the level
    // waits there for Continue, with its play record in the player record.
    static bool Interrupted() { return _interrupted; }
    static void Interrupt() { _interrupted = _active && !_cleared; }
    static void Resume() { _interrupted = false; }

    // Starts level `number` of the current pack as a fresh game, when the screen may change now.
    static void Play(int number);
    // The level after the one in play, while the pack has one.
    static void PlayNext();
    // Puts the endless game back; nothing when no level game runs.
    static void End(GameScores& record);

    // Game time on the game screen counts towards the level's time, until it is cleared.
    static void AddSeconds(float seconds);
    static void RestartClock() { _secondsPlayed = 0.0f; }

    static bool TargetReached(int correct) { return _active && !_cleared && correct >= _target; }
    // The target is reached: records the level in the pack's progress at once (nothing is lost
    // if the app ends on the level-clear screen) and shows that screen. False, with nothing
    // recorded, when the screen cannot change now.
    static bool ClearLevel();
    // The pack's completed count as the level-clear screen should judge it: as it stood before
    // the level just cleared, which the reward depends on.
    static int CompletedLevelBeforeClear(const LevelGroup& pack);

    static void ResetProcessState();

private:
    static inline bool _active = false;
    static inline bool _cleared = false;
    static inline bool _interrupted = false;
    static inline int _target = 0;
    static inline int _completedBeforeClear = 0;
    static inline float _secondsPlayed = 0.0f;
};

} // namespace UITemplate
