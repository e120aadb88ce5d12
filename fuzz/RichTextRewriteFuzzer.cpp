// The rich text's own markup: colour words, icon tokens and links rewritten for the engine text,
// the icon vertices and the link boxes read back from the mesh, on any text, icons and size.
//
// Input: one byte of font size, one byte of icon count (up to four), that many icon names each
// ended by a zero byte, then the text.
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string>
#include <string_view>

#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/render/Mesh.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Utf8.h"
#include "fuzz/FuzzSetup.h"
#include "localisation/MultiLanguageManager.h"
#include "localisation/MultiLanguageTextPic.h"

namespace {

struct RichTextScene {
    RichTextScene() {
        engine::SceneObject* canvas = Scene.CreateObject("Canvas");
        canvas->AddComponent<engine::Canvas>()->ApplyScreenSize(1080, 1920);
        engine::SceneObject* label = Scene.CreateObject("Label", canvas);
        label->GetTransform().Place({0.5f, 0.5f}, {600, 400});
        Text = label->AddComponent<MultiLanguage::MultiLanguageTextPic>();
    }
    engine::Scene Scene;
    MultiLanguage::MultiLanguageTextPic* Text = nullptr;
};

std::unique_ptr<RichTextScene> scene;

void Check(bool holds) {
    if (!holds) std::abort();
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    FuzzSetup::Prepare("richtextrewrite");
    MultiLanguage::MultiLanguageManager::SetCurrentLanguage("ru");
    scene = std::make_unique<RichTextScene>();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::string_view input(reinterpret_cast<const char*>(data), size);
    if (input.size() < 2) return 0;
    const int fontSize = 1 + static_cast<unsigned char>(input[0]) % 120;
    const int iconCount = static_cast<unsigned char>(input[1]) % 5;
    input.remove_prefix(2);
    MultiLanguage::MultiLanguageTextPic& text = *scene->Text;
    text.inspectorIconList.clear();
    for (int i = 0; i < iconCount; ++i) {
        const size_t end = input.find('\0');
        if (end == std::string_view::npos) break;
        text.inspectorIconList.push_back({std::string(input.substr(0, end)), "cell", {1, 2}, {1, 1}});
        input.remove_prefix(end + 1);
    }
    text.SetFontSize(fontSize);
    text.SetText(std::string(input));
    text.SetVerticesDirty();
    // A frame rebuilds the links, places and culls the icons and lays the mesh out.
    scene->Scene.Tick(1.0f / 60.0f);

    engine::Mesh mesh;
    text.PopulateMesh(mesh);
    const size_t characters = engine::Utf8::CountCodePoints(text.OutputText());
    Check(mesh.Vertices.size() == 4 * characters);
    for (const MultiLanguage::HrefInfo& link : text.HrefInfos()) {
        Check(link.startIndex % 4 == 0 && (link.endIndex + 1) % 4 == 0 && link.startIndex <= link.endIndex + 1);
        for (const engine::Rect& box : link.boxes) Check(box.Width >= 0.0f && box.Height >= 0.0f);
    }
    Check(text.ImagesPool().size() <= characters);
    return 0;
}
