#pragma once

#include <optional>

#include "puzzle/QuandleGamePlaySave.h"

namespace UITemplate {

class GameScores;

// The endless game's play record (and its new-best flag), kept aside while a game of another
// kind (a practice, a level of a pack) plays on a record of its own. Every save stores the kept
// record meanwhile, so the other game never reaches the store, the cloud copy or the endless
// game's state. Process-wide; ResetProcessState clears it.
class KeptEndlessGame {
public:
    static bool Kept() { return _kept; }
    // Keeps the record's play aside; nothing when one is kept already.
    static void Keep(GameScores& record);
    // Puts the kept play back in the record; nothing when none is kept.
    static void PutBack(GameScores& record);
    // A record about to replace the current one (a newer cloud copy) while one is kept: its play
    // becomes the endless game kept aside, and the other game's play carries on in it.
    static void HandOver(const GameScores& current, GameScores& incoming);
    // Runs write(record) with the endless game in place of the other one, while one is kept.
    template <class Write> static void WithStoredGame(GameScores& record, Write write);

    static void ResetProcessState();

private:
    static void Swap(GameScores& record);

    static inline bool _kept = false;
    static inline std::optional<QuandleGamePlaySave> _keptPlay;
    static inline bool _keptNewHighScore = false;
};

template <class Write> void KeptEndlessGame::WithStoredGame(GameScores& record, Write write) {
    if (!_kept) {
        write(record);
        return;
    }
    Swap(record);
    write(record);
    Swap(record);
}

} // namespace UITemplate
