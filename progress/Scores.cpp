#include "progress/Scores.h"

#include <string>

#include "engine/core/KeyValueStore.h"
#include "engine/core/Log.h"
#include "progress/GameScoresJson.h"
#include "progress/JsonNode.h"
#include "progress/KeptEndlessGame.h"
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
    if (!store.HasEntry(SaveKey)) return;
    // Not a text at all (a number, a blob, a text with a NUL) is as unreadable as bad JSON.
    std::string error = "not a readable text";
    const std::optional<std::string> text = store.FindString(SaveKey);
    if (text && GameScoresJson::Read(*text, *_instance, error) != GameScoresJson::ReadResult::Unreadable) return;
    store.CopyEntry(SaveKey, UnreadableSaveKey);
    engine::Log::Write("Unreadable GameSave kept as " + std::string(UnreadableSaveKey) + ": " + error);
}

void Scores::Save() {
    GameScores& record = Instance();
    record.SetLastSaveDate(DateTime::Now());
    std::string text;
    // A practice or a level game is never stored: the text keeps the endless game's play record.
    KeptEndlessGame::WithStoredGame(record, [&text](const GameScores& stored) { text = GameScoresJson::Write(stored); });
    engine::KeyValueStore::Current().SetString(SaveKey, text);
    SocialFunctions::SaveGame(text);
}

std::unique_ptr<GameScores> Scores::StringToData(std::string_view saveString) {
    if (saveString.size() > MaxRecordText || JsonNode::NestsDeeperThan(saveString, JsonNode::MaxDepth)) return nullptr;
    auto record = std::make_unique<GameScores>();
    std::string error;
    if (GameScoresJson::Read(saveString, *record, error) != GameScoresJson::ReadResult::Record) return nullptr;
    return record;
}

} // namespace UITemplate
