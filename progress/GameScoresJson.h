#pragma once

#include <string>
#include <string_view>

namespace UITemplate {

class GameScores;

// The stored text of the player record, which is also its cloud copy: one compact JSON object
// with the members LastSaveDate, FromSave, HasNewHighScore, GamePlaySave, BestScore, Language,
// IsSound and IsMusic, always all of them and in this order.
class GameScoresJson {
public:
    static std::string Write(const GameScores& record);

    enum class ReadResult { Record, Nothing, Unreadable };
    // Applies the members of text to record in the order they stand, through its setters, with
    // their side effects (language, sound switches, best score, play-record events). Names match
    // without regard to case; unknown members and the ones that are never stored are skipped.
    // Nothing: the text is empty or null. Unreadable: not JSON, or a member of the wrong type;
    // record is left untouched and error says why.
    static ReadResult Read(std::string_view text, GameScores& record, std::string& error);
};

} // namespace UITemplate
