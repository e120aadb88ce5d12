#pragma once

#include <memory>
#include <string_view>

#include "progress/GameScores.h"
#include "progress/StoredRecordCopy.h"

namespace engine {
class KeyValueStore;
}

namespace UITemplate {

// Owner of the one player record: loads it from the key-value store on first use, stores it
// back as its JSON text under "GameSave" and hands the same text to the cloud copy.
class Scores {
public:
    static constexpr std::string_view SaveKey = "GameSave";
    // Where a stored text that could not be read is kept, so the next save does not lose it.
    static constexpr std::string_view UnreadableSaveKey = "GameSave.unreadable";

    // The current record, loaded on first use: from the stored text, or with its defaults when
    // there is none or it gives no record; a member that cannot be read keeps its default and
    // the others are read. Nothing is written back then.
    static GameScores& Instance();
    // Replaces the current record; null makes the next Instance() load from the store again.
    static void SetInstance(std::unique_ptr<GameScores> scores) { _instance = std::move(scores); }
    static void LoadSave(std::unique_ptr<GameScores> scores) { SetInstance(std::move(scores)); }

    // Whether the current record holds the play record of an unfinished game.
    static bool HasSave() { return Instance().HasGamePlaySave(); }
    // Stamps LastSaveDate with the local time, stores the text (without a flush), writes it to the
    // copy beside the store and passes it on to the cloud copy.
    static void Save();
    // A new record parsed from text, with the side effects of parsing; null when the text is
    // empty, null, not JSON or has a member of the wrong type. The text may come from another
    // device: one longer than MaxRecordText or nested deeper than a record can be is refused
    // unread, also null. Never throws.
    static std::unique_ptr<GameScores> StringToData(std::string_view saveString);
    static constexpr size_t MaxRecordText = 64 * 1024;

    // Drops the current record, so a test starts over with whatever store is current.
    static void ResetProcessState() {
        _instance.reset();
        StoredRecordCopy::ResetProcessState();
    }

private:
    static void Load();
    // The copy beside the store replaces the store's record when that is older or missing.
    static void RestoreFromCopy(engine::KeyValueStore& store);

    static inline std::unique_ptr<GameScores> _instance;
};

} // namespace UITemplate
