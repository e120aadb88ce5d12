#include "progress/LevelGroup.h"

#include <cmath>
#include <cstdio>

#include <nlohmann/json.hpp>

#include "engine/core/KeyValueStore.h"
#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "localisation/CaseFormat.h"
#include "localisation/MultiLanguageManager.h"

namespace UITemplate {

namespace {

std::optional<engine::Color> ReadColor(const nlohmann::json& value) {
    if (!value.is_array() || value.size() != 4) return std::nullopt;
    for (const auto& channel : value) {
        if (!channel.is_number()) return std::nullopt;
    }
    return engine::Color{value[0].get<float>(), value[1].get<float>(), value[2].get<float>(), value[3].get<float>()};
}

} // namespace

std::string LevelGroup::StoreKey(std::string_view prefix) const {
    return std::string(prefix) + MultiLanguage::ApplyCaseFormat(MultiLanguage::CaseFormat::UpperCase, LevelGroupName,
                                                                 MultiLanguage::MultiLanguageManager::CurrentLanguage());
}

int LevelGroup::CompletedLevel() const { return engine::KeyValueStore::Current().GetInt(StoreKey("Completed_"), 0); }

void LevelGroup::SetCompletedLevel(int value) const {
    engine::KeyValueStore::Current().SetInt(StoreKey("Completed_"), value);
}

float LevelGroup::AverageCompletedTime() const {
    return engine::KeyValueStore::Current().GetFloat(StoreKey("AverageTime_"), 0.0f);
}

void LevelGroup::SetAverageCompletedTime(float value) const {
    engine::KeyValueStore::Current().SetFloat(StoreKey("AverageTime_"), value);
}

void LevelGroup::SetLevelCompleted(int LevelNo, float TimeToComplete) const {
    if (CompletedLevel() <= LevelNo) SetCompletedLevel(LevelNo);
    const int completed = CompletedLevel();
    // With nothing completed there is no average to fold the time into.
    if (completed <= 0) return;
    const float average = AverageCompletedTime();
    SetAverageCompletedTime(std::abs(average * static_cast<float>(completed - 1) + TimeToComplete) /
                            static_cast<float>(completed));
}

std::string LevelGroup::AverageCompletedTimeString() const {
    const float average = AverageCompletedTime();
    // A stored value from outside may be anything; it shows as no time rather than nonsense.
    const auto total = std::isfinite(average) && average > 0.0f && average < 1e12f
                           ? static_cast<long long>(std::floor(average))
                           : 0LL;
    const long long minutes = total / 60;
    const long long seconds = total - minutes * 60;
    char text[48];
    std::snprintf(text, sizeof text, "%02lld : %02lld", minutes, seconds);
    return text;
}

std::optional<LevelGroup> LevelGroup::Load(std::string_view resourcePath) {
    const auto text = engine::Resources::LoadText(resourcePath);
    const auto json = text ? nlohmann::json::parse(*text, nullptr, false) : nlohmann::json();
    if (!json.is_object()) {
        engine::Log::Write("Level pack not readable: " + std::string(resourcePath));
        return std::nullopt;
    }
    LevelGroup group;
    auto readString = [&json](const char* name, std::string& out) {
        if (json.contains(name) && json[name].is_string()) out = json[name].get<std::string>();
    };
    auto readInt = [&json](const char* name, int& out) {
        if (json.contains(name) && json[name].is_number_integer()) out = json[name].get<int>();
    };
    readString("LevelGroupName", group.LevelGroupName);
    readInt("TotalLevel", group.TotalLevel);
    readString("ResourcesFolderPath", group.ResourcesFolderPath);
    readInt("StarXPReward", group.StarXPReward);
    readInt("NoOfHint", group.NoOfHint);
    readString("Emoji", group.Emoji);
    if (json.contains("MainColor")) group.MainColor = ReadColor(json["MainColor"]).value_or(group.MainColor);
    if (json.contains("SecondColor")) group.SecondColor = ReadColor(json["SecondColor"]).value_or(group.SecondColor);
    return group;
}

} // namespace UITemplate
