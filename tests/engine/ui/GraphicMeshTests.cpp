/*
 * Checks when a Graphic builds its mesh again and when a text is laid out again. CurrentMesh
 * brings the mesh up to date and MeshStamp changes when that meant populating it, so a stamp tells
 * something only after CurrentMesh has run. One test applies a single change per new scene and
 * compares stamps; the other counts the advances requested over several frames. The font provider
 * is global state, so a test that changes it must leave it at null.
 */
#include <gtest/gtest.h>

#include <functional>

#include "engine/ui/FixedMetricFontProvider.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "tests/engine/ui/UiScene.h"

using namespace engine;

namespace {
// Counts the advances text layout asks for, so a test sees when text is laid out.
class CountingFonts : public FixedMetricFontProvider {
public:
    int Advances = 0;
    float Advance(const std::string& family, FontStyle style, int size, char32_t codePoint) override {
        ++Advances;
        return FixedMetricFontProvider::Advance(family, style, size, codePoint);
    }
};

// Members are initialised in the order they are declared, and AddStretched uses Ui and Panel, so
// those two must stay above Label and Icon.
struct LabelAndIcon {
    UiScene Ui;
    SceneObject* Panel = Ui.AddBox("Panel", nullptr, {540, 960}, {400, 200});
    Text* Label = AddStretched("Label")->AddComponent<Text>();
    Image* Icon = AddStretched("Icon")->AddComponent<Image>();

    SceneObject* AddStretched(const char* name) {
        SceneObject* object = Ui.Scene.CreateObject(name, Panel);
        // Both graphics fill the panel, so resizing the panel changes both of their boxes.
        object->GetTransform().Stretch();
        return object;
    }
};
} // namespace

TEST(GraphicMeshTest, AMeshIsPopulatedAgainOnlyWhenSomethingItIsMadeOfChanged) {
    // Moving or turning the panel leaves the meshes alone, while a new box size or canvas scale
    // does not. A newly learnt sprite size or a change of font provider counts for every graphic
    // here, even the label without a sprite and the icon without text.
    const struct {
        const char* Change;
        std::function<void(LabelAndIcon&)> Apply;
        bool LabelChanges, IconChanges;
    } cases[] = {
        {"nothing", [](LabelAndIcon&) {}, false, false},
        {"the same text again", [](LabelAndIcon& s) { s.Label->SetText("Score"); }, false, false},
        {"the same colour again", [](LabelAndIcon& s) { s.Icon->SetColor(Color::White); }, false, false},
        {"a moved panel", [](LabelAndIcon& s) { s.Panel->GetTransform().SetAnchoredPosition({10, 10}); }, false, false},
        {"a turned panel", [](LabelAndIcon& s) { s.Panel->GetTransform().SetLocalEulerAngles({0, 0, 30}); }, false, false},
        {"the text", [](LabelAndIcon& s) { s.Label->SetText("Best"); }, true, false},
        {"the font size", [](LabelAndIcon& s) { s.Label->SetFontSize(30); }, true, false},
        {"the font", [](LabelAndIcon& s) { s.Label->SetFont("Serif"); }, true, false},
        {"the font style", [](LabelAndIcon& s) { s.Label->SetFontStyle(FontStyle::Bold); }, true, false},
        {"the text's colour", [](LabelAndIcon& s) { s.Label->SetColor(Color::Black); }, true, false},
        {"the sprite", [](LabelAndIcon& s) { s.Icon->SetSprite("star"); }, false, true},
        {"the fill", [](LabelAndIcon& s) { s.Icon->SetType(Image::Type::Filled); }, false, true},
        {"a sprite's size learnt", [](LabelAndIcon&) { Sprites::SetSize("star", 10, 20); }, true, true},
        {"the box", [](LabelAndIcon& s) { s.Panel->GetTransform().SetSizeDelta({500, 200}); }, true, true},
        {"the fonts", [](LabelAndIcon&) { FontProvider::SetCurrent(nullptr); }, true, true},
        {"the same screen again", [](LabelAndIcon& s) { s.Ui.Canvas->ApplyScreenSize(1080, 1920); }, false, false},
        {"a screen of another scale", [](LabelAndIcon& s) { s.Ui.Canvas->ApplyScreenSize(540, 960); }, true, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Change);
        LabelAndIcon scene;
        scene.Label->SetText("Score");
        // The comma operator runs CurrentMesh first and then yields the stamp, so the stamp
        // belongs to an up-to-date mesh.
        const uint64_t label = (scene.Label->CurrentMesh(), scene.Label->MeshStamp());
        const uint64_t icon = (scene.Icon->CurrentMesh(), scene.Icon->MeshStamp());
        c.Apply(scene);
        EXPECT_FALSE(scene.Label->CurrentMesh().Vertices.empty());
        // The result is not needed, but without this call the icon's stamp could not move.
        scene.Icon->CurrentMesh();
        EXPECT_EQ(scene.Label->MeshStamp() != label, c.LabelChanges);
        EXPECT_EQ(scene.Icon->MeshStamp() != icon, c.IconChanges);
    }
}

TEST(GraphicMeshTest, TextIsLaidOutOnlyWhenItChanged) {
    CountingFonts fonts;
    FontProvider::SetCurrent(&fonts);
    {
        // The inner block destroys the scene before the provider is reset, while the fonts are
        // still alive.
        LabelAndIcon scene;
        scene.Label->SetText("Level 3");
        scene.Label->CurrentMesh();
        // Shows that the counter works at all; the zero expected after the frames would otherwise
        // mean little.
        ASSERT_GT(fonts.Advances, 0);
        fonts.Advances = 0;
        for (int frame = 0; frame < 3; ++frame) {
            scene.Ui.Scene.Tick(UiScene::FrameSeconds);
            scene.Label->CurrentMesh();
        }
        EXPECT_EQ(fonts.Advances, 0);
        scene.Label->SetText("Level 4");
        // Seven characters with four vertices each, the space included.
        EXPECT_EQ(scene.Label->CurrentMesh().Vertices.size(), 28u);
        EXPECT_GT(fonts.Advances, 0);
    }
    // The provider is a local of this test; left in place, later tests would reach a destroyed
    // object.
    FontProvider::SetCurrent(nullptr);
}
