// The dictionary loader, fed through a resource file as the game reads it: whatever the text,
// the current language stays one whose file was offered (a fuzzed one or the English fallback).
#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <string>

#include "engine/core/Resources.h"
#include "fuzz/FuzzSetup.h"
#include "localisation/MultiLanguageManager.h"

using MultiLanguage::MultiLanguageManager;

namespace {

std::filesystem::path Folder;

// Two codes taken in turn, so each input is loaded by a real switch of language.
const char* NextCode() {
    return MultiLanguageManager::CurrentLanguage() == "xa" ? "xb" : "xa";
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    const std::filesystem::path scratch = FuzzSetup::Prepare("dictionary");
    Folder = scratch / "Languages";
    std::filesystem::create_directories(Folder);
    // The fuzzed file first, then the shipped dictionaries for the fallbacks.
    std::vector<std::filesystem::path> roots{scratch};
    for (const auto& root : engine::Resources::Roots()) roots.push_back(root);
    engine::Resources::SetRoots(roots);
    MultiLanguageManager::DetectLanguage();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string code = NextCode();
    std::ofstream(Folder / (code + ".json"), std::ios::binary | std::ios::trunc)
        .write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    MultiLanguageManager::SetCurrentLanguage(code);
    const std::string current = MultiLanguageManager::CurrentLanguage();
    if (current != "xa" && current != "xb" && current != "en") std::abort();
    std::string text;
    MultiLanguageManager::GetTranslateString("Game Over", text);
    return 0;
}
