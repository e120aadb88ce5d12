#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "progress/DateTime.h"

namespace UITemplate {

class GameScores;

// The stored text of the player record, which is also its cloud copy: one compact JSON object
// with the members LastSaveDate, FromSave, HasNewHighScore, GamePlaySave, BestScore, Language,
// IsSound and IsMusic, always all of them and in this order.
class GameScoresJson {
public:
    static std::string Write(const GameScores& record);

    enum class ReadResult { Record, PartlyRead, Nothing, Unreadable };
    // Applies the members of text to record in the order they stand, through its setters, with
    // their side effects (language, sound switches, best score, play-record events). Names match
    // without regard to case; unknown members and the ones that are never stored are skipped.
    // PartlyRead: the members of the wrong type (inside the play record too) kept their defaults,
    // every other member was applied, and error names the skipped ones ("BestScore,
    // GamePlaySave.TimeCRunning"). Nothing: the text is empty or null. Unreadable: not a JSON
    // object; record is left untouched and error says why.
    static ReadResult Read(std::string_view text, GameScores& record, std::string& error);
    // As Read, but a member of the wrong type makes the whole text Unreadable, with no side
    // effects: for a copy that would replace a record that is whole.
    static ReadResult ReadWhole(std::string_view text, GameScores& record, std::string& error);

    // The text's LastSaveDate, read alone and without side effects; nothing when the text is
    // no JSON object or holds no readable date.
    static std::optional<DateTime> SavedAt(std::string_view text);

private:
    enum class MembersOfTheWrongType { KeepTheirDefaults, MakeItUnreadable };
    static ReadResult ReadMembers(std::string_view text, GameScores& record, std::string& error,
                                  MembersOfTheWrongType wrongMembers);
};

} // namespace UITemplate
