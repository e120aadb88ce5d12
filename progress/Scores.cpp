#include "progress/Scores.h"

#include <string>

#include "engine/core/KeyValueStore.h"
#include "engine/core/Log.h"
#include "progress/GameScoresJson.h"
#include "progress/JsonNode.h"
#include "progress/KeptEndlessGame.h"
#include "progress/StoredRecordCopy.h"
#include "services/SocialFunctions.h"

namespace UITemplate {

GameScores& Scores::Instance() {
    if (!_instance) Load();
    return *_instance;
}

void Scores::Load() {
    // The record is in place before the stored text is applied, so a listener that asks for it
    // while the text is read gets this one instead of starting a second load.
    _instance = std::make_unique<GameScores>();
    auto& store = engine::KeyValueStore::Current();
    RestoreFromCopy(store);
    if (!store.HasEntry(SaveKey)) return;
    // Not a text at all (a number, a blob, a text with a NUL) is as unreadable as bad JSON.
    std::string error = "not a readable text";
    const std::optional<std::string> text = store.FindString(SaveKey);
    const auto result = text ? GameScoresJson::Read(*text, *_instance, error) : GameScoresJson::ReadResult::Unreadable;
    if (result == GameScoresJson::ReadResult::Record || result == GameScoresJson::ReadResult::Nothing) return;
    // The next save writes the defaults over what could not be read; the text stays beside it.
    store.CopyEntry(SaveKey, UnreadableSaveKey);
    if (result == GameScoresJson::ReadResult::PartlyRead)
        engine::Log::Write("GameSave read without " + error + " (kept at the default); the text is kept as " +
                           std::string(UnreadableSaveKey));
    else
        engine::Log::Write("Unreadable GameSave kept as " + std::string(UnreadableSaveKey) + ": " + error);
}

void Scores::RestoreFromCopy(engine::KeyValueStore& store) {
    const std::optional<std::string> copy = StoredRecordCopy::Read();
    const std::optional<DateTime> copySaved = copy ? GameScoresJson::SavedAt(*copy) : std::nullopt;
    if (!copySaved) return;
    const std::optional<std::string> stored = store.FindString(SaveKey);
    if (stored == copy) return;
    const std::optional<DateTime> storeSaved = stored ? GameScoresJson::SavedAt(*stored) : std::nullopt;
    if (storeSaved && *storeSaved >= *copySaved) return;
    // A text that could not be read is kept, as always; an older record is only older.
    if (!storeSaved && store.HasEntry(SaveKey)) store.CopyEntry(SaveKey, UnreadableSaveKey);
    store.SetString(SaveKey, *copy);
    engine::Log::Write("GameSave taken from " + StoredRecordCopy::File().string() + " (saved " +
                       copySaved->ToGeneralString() + "): the store held " +
                       (storeSaved ? "an older one, saved " + storeSaved->ToGeneralString() : std::string("none")));
}

void Scores::Save() {
    GameScores& record = Instance();
    record.SetLastSaveDate(DateTime::Now());
    std::string text;
    // A practice or a level game is never stored: the text keeps the endless game's play record.
    KeptEndlessGame::WithStoredGame(record, [&text](const GameScores& stored) { text = GameScoresJson::Write(stored); });
    engine::KeyValueStore::Current().SetString(SaveKey, text);
    StoredRecordCopy::Write(text);
    SocialFunctions::SaveGame(text);
}

std::unique_ptr<GameScores> Scores::StringToData(std::string_view saveString) {
    if (saveString.size() > MaxRecordText || JsonNode::NestsDeeperThan(saveString, JsonNode::MaxDepth)) return nullptr;
    auto record = std::make_unique<GameScores>();
    std::string error;
    if (GameScoresJson::ReadWhole(saveString, *record, error) != GameScoresJson::ReadResult::Record) return nullptr;
    return record;
}

} // namespace UITemplate
