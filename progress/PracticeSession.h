#pragma once

#include <optional>

#include "puzzle/QuandleGamePlaySave.h"

namespace UITemplate {

class GameScores;

// A practice game: untimed, mistakes counted but never ending it, no score reported and the best
// score left alone. It plays on a play record of its own; the endless game's record (and its
// new-best flag) is kept aside for the whole practice, is what every save stores meanwhile, and
// is put back when the practice ends. Process-wide; ResetForTests clears it.
class PracticeSession {
public:
    static bool Active() { return _active; }
    // Keeps the endless game aside and makes the next game a fresh one.
    static void Begin(GameScores& record);
    // Puts the endless game back; nothing when no practice runs.
    static void End(GameScores& record);
    // Runs write(record) with the endless game in place of the practice's, while one runs.
    template <class Write> static void WithStoredGame(GameScores& record, Write write);

    static void ResetForTests();

private:
    static void Swap(GameScores& record);

    static inline bool _active = false;
    static inline std::optional<QuandleGamePlaySave> _keptPlay;
    static inline bool _keptNewHighScore = false;
};

template <class Write> void PracticeSession::WithStoredGame(GameScores& record, Write write) {
    if (!_active) {
        write(record);
        return;
    }
    Swap(record);
    write(record);
    Swap(record);
}

} // namespace UITemplate
