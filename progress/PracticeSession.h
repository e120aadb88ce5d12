#pragma once

namespace UITemplate {

class GameScores;

// A practice game: untimed, mistakes counted but never ending it, no score reported and the best
// score left alone. It plays on a play record of its own while the endless game is kept aside
// (KeptEndlessGame) until the practice ends. Process-wide; ResetProcessState clears it.
class PracticeSession {
public:
    static bool Active() { return _active; }
    // Keeps the endless game aside and makes the next game a fresh one.
    static void Begin(GameScores& record);
    // Puts the endless game back; nothing when no practice runs.
    static void End(GameScores& record);

    static void ResetProcessState() { _active = false; }

private:
    static inline bool _active = false;
};

} // namespace UITemplate
