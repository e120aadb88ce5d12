#pragma once

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/Device.h"
#include "engine/core/KeyValueStore.h"
#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "flow/GameManager.h"
#include "localisation/FontStylePreset.h"
#include "localisation/MultiLanguageManager.h"

// Localisation state cleared before and after each test, resources read from a folder of the
// test's own, and announcements of the language manager counted.
class LocalisationTest : public ::testing::Test {
protected:
    LocalisationTest() {
        _savedRoots = engine::Resources::Roots();
        std::filesystem::remove_all(_folder);
        std::filesystem::create_directories(_folder);
        engine::Resources::SetRoots({_folder});
        MultiLanguage::MultiLanguageManager::OnLanguageChange.Subscribe(this, 0, [this] { ++Announcements; });
    }
    ~LocalisationTest() override {
        engine::Resources::SetRoots(_savedRoots);
        std::filesystem::remove_all(_folder);
    }

    // A file under the test's resource folder, e.g. Write("Languages/en.json", "{}").
    void Write(const std::string& path, const std::string& text) const {
        const std::filesystem::path file = _folder / path;
        std::filesystem::create_directories(file.parent_path());
        std::ofstream(file, std::ios::binary) << text;
    }
    // The shipped assets instead of the test's folder.
    static void UseShippedAssets() { engine::Resources::SetRoots({TORSIGRID_SOURCE_DIR "/assets"}); }

    static engine::KeyValueStore& Store() { return engine::KeyValueStore::Current(); }
    static std::string Translate(const std::string& id) {
        std::string text;
        MultiLanguage::MultiLanguageManager::GetTranslateString(id, text);
        return text;
    }

    int Announcements = 0;

private:
    std::filesystem::path _folder = std::filesystem::temp_directory_path() /
                                    ("torsigrid-localisation-" + std::to_string(getpid()));
    std::vector<std::filesystem::path> _savedRoots;
};
