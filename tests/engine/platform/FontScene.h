#pragma once

#include "engine/platform/SdlFontProvider.h"
#include "engine/ui/FontProvider.h"
#include "tests/engine/ui/UiScene.h"

// A scene whose text is set with the real fonts, no window needed.
struct FontScene : UiScene {
    FontScene() { engine::FontProvider::SetCurrent(&Fonts); }
    ~FontScene() { engine::FontProvider::SetCurrent(nullptr); }
    engine::platform::SdlFontProvider Fonts;
};
