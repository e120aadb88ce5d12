/*
 * Checks a label that rewrites its assigned text: colour placeholders become coloured words, icon
 * names become quad placeholders with images laid over them, and links become coloured runs that
 * can be clicked. GetText goes on giving the assigned text, while GetOutputText gives the
 * rewritten one without waiting for a frame. Images, icon positions and link boxes are read after
 * Frames has ticked the scene. Clicks on links arrive through onHrefClick and are gathered in
 * Clicked.
 */
#include "localisation/MultiLanguageTextPic.h"

#include <algorithm>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/render/Mesh.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "tests/engine/ui/UiScene.h"
#include "tests/localisation/LocalisationFixture.h"

namespace MultiLanguage {
namespace {

using engine::Vector2;

// On the fixed stand-in metrics: at size 40 a character advances 20 and a line is 40 high. The
// label is 400 x 200, centred on the screen, so local (x, y) is screen (540 + x, 960 + y).
class MultiLanguageTextPicTest : public LocalisationTest {
protected:
    static constexpr Vector2 Centre{540, 960};

    MultiLanguageTextPicTest() {
        // The words are in lower case, so a translated "red" can be told from the name "Red" in
        // the placeholder.
        Write("Languages/en.json", R"({"Red":"red","Green":"green"})");
        MultiLanguageManager::DetectLanguage();
    }

    MultiLanguageTextPic* AddText(const std::string& text, std::vector<IconName> icons = {}, int fontSize = 40) {
        engine::Scene::BuildScope scope(Ui.Scene);
        auto* label = Ui.AddBox("Label", nullptr, Centre, {400, 200})->AddComponent<MultiLanguageTextPic>();
        label->inspectorIconList = std::move(icons);
        label->SetFontSize(fontSize);
        label->SetAlignment(engine::Alignment::UpperLeft);
        label->SetText(text);
        // Labels made in one test share Clicked, so a test that checks several clicks clears it in
        // between.
        label->onHrefClick().Subscribe(this, 0, [this](const std::string& target) { Clicked.push_back(target); });
        return label;
    }

    // Tests tick twice before they read new icon images, and once to see them go.
    void Frames(int count) {
        for (int i = 0; i < count; ++i) Ui.Scene.Tick(UiScene::FrameSeconds);
    }
    static engine::Mesh MeshOf(const engine::Graphic& graphic) {
        engine::Mesh mesh;
        graphic.PopulateMesh(mesh);
        return mesh;
    }
    // Counts the objects in the scene, apart from ImagesPool, so an image dropped from the pool
    // but left under the label still shows up.
    static size_t IconObjects(const MultiLanguageTextPic& label) {
        const auto& children = label.GetSceneObject().Children();
        return std::count_if(children.begin(), children.end(), [](auto* c) { return c->Name() == "Icon"; });
    }
    // Vertices alone draw nothing, so the test is whether a part has indices.
    static bool AnyDrawn(const engine::Mesh& mesh) {
        return std::any_of(mesh.Parts.begin(), mesh.Parts.end(), [](const auto& part) { return !part.Indices.empty(); });
    }

    UiScene Ui;
    std::vector<std::string> Clicked;
};

const IconName Lit{"#lit", "cell", {}, {1, 1}};
const IconName Pause{"#pause", "icon_pause", {}, {1, 1}};

// Names are matched by case: "${red}" is no placeholder and stays as written.
TEST_F(MultiLanguageTextPicTest, ColourPlaceholdersBecomeTheLanguagesWordInItsColour) {
    const struct {
        const char* Text;
        const char* Output;
    } cases[] = {
        {"${Red} and ${Green}", "<color=#F65937>red</color> and <color=#20D98E>green</color>"},
        // No "Blue" in the dictionary: an empty run, nothing visible where it stood.
        {"${Blue}", "<color=#51A2FF></color>"},
        {"${red}", "${red}"},
    };
    for (const auto& c : cases) {
        auto* label = AddText(c.Text);
        EXPECT_EQ(label->GetOutputText(), c.Output) << c.Text;
        EXPECT_EQ(label->GetText(), c.Text) << "callers still read what they assigned";
    }
    EXPECT_FALSE(AnyDrawn(MeshOf(*AddText("${Blue}"))));
}

TEST_F(MultiLanguageTextPicTest, TheSameIconTwiceGivesTwoPlaceholdersAndTwoImages) {
    auto* label = AddText("#lit or #lit", {Lit});
    EXPECT_EQ(label->GetOutputText(),
              "<quad name=#lit size=40 width=1 /> or <quad name=#lit size=40 width=1 />");
    Frames(2);
    ASSERT_EQ(label->ImagesPool().size(), 2u);
    EXPECT_EQ(IconObjects(*label), 2u);
    for (const auto& image : label->ImagesPool()) {
        EXPECT_EQ(image->Sprite(), "cell");
        // The image is a square of the font size: 40 here, 25 in the next test.
        EXPECT_EQ(image->GetTransform().SizeDelta(), Vector2(40, 40));
    }
    // Each placeholder collapses to a point: only the four letters of " or " draw.
    const engine::Mesh mesh = MeshOf(*label);
    // A character has four vertices, so 0 to 3 belong to the first placeholder. With the other
    // three on the first, its quad covers no area.
    const auto& quadStart = mesh.Vertices[0].Position;
    for (int i = 1; i < 4; ++i) EXPECT_EQ(mesh.Vertices[i].Position, quadStart);
}

TEST_F(MultiLanguageTextPicTest, TheIconCentreLiesHalfTheFontSizeFromThePlaceholdersFourthVertex) {
    auto* label = AddText("ab #pause", {Pause}, 25);
    Frames(2);
    // The placeholder as the engine text draws it, before the rewrite collapses it.
    engine::Scene::BuildScope scope(Ui.Scene);
    // The twin has the label's place, size, font size, alignment and rewritten text, so its
    // vertices lie where the label's were before the collapse.
    auto* twin = Ui.AddBox("Twin", nullptr, Centre, {400, 200})->AddComponent<engine::Text>();
    twin->SetFontSize(25);
    twin->SetAlignment(engine::Alignment::UpperLeft);
    twin->SetText(label->OutputText());
    // Three characters, "ab ", come first with four vertices each, so the placeholder starts at
    // vertex 12 and its fourth is 15.
    const engine::Vertex fourth = MeshOf(*twin).Vertices[4 * 3 + 3];
    ASSERT_EQ(label->Positions().size(), 1u);
    // Half the font size is taken in whole numbers: 25 / 2 gives 12.
    EXPECT_EQ(label->Positions()[0], Vector2(fourth.Position.X + 12, fourth.Position.Y + 12));
    EXPECT_EQ(label->ImagesPool()[0]->GetTransform().AnchoredPosition(), label->Positions()[0]);
    EXPECT_EQ(label->ImagesPool()[0]->GetTransform().SizeDelta(), Vector2(25, 25));
}

TEST_F(MultiLanguageTextPicTest, TwoIconsToNoneLeavesNoImageAtTheEndOfThatFrame) {
    auto* label = AddText("#lit #pause", {Lit, Pause});
    Frames(2);
    ASSERT_EQ(IconObjects(*label), 2u);
    label->SetText("no icons");
    Frames(1);
    EXPECT_TRUE(label->ImagesPool().empty());
    EXPECT_EQ(IconObjects(*label), 0u);
}

// A recognised link gives its target to HrefInfos and swaps its tags for a blue run. A target with
// a space, or an anchor that is never closed, is no link and stays in the output as written.
TEST_F(MultiLanguageTextPicTest, LinksAreRecognisedByTheirAnchorOnly) {
    const struct {
        const char* Text;
        std::vector<std::string> Targets;
        const char* Output;
    } cases[] = {
        {"<a href=one>first</a><a href=two>second</a>",
         {"one", "two"},
         "<color=blue>first</color><color=blue>second</color>"},
        {"<a href=with space>x</a>", {}, "<a href=with space>x</a>"},
        {"<a href=one>open", {}, "<a href=one>open"},
    };
    for (const auto& c : cases) {
        auto* label = AddText(c.Text);
        Frames(1);
        std::vector<std::string> targets;
        for (const HrefInfo& link : label->HrefInfos()) targets.push_back(link.name);
        EXPECT_EQ(targets, c.Targets) << c.Text;
        EXPECT_EQ(label->OutputText(), c.Output) << c.Text;
    }
}

TEST_F(MultiLanguageTextPicTest, AWrappedLabelHasTwoBoxesAndEitherRaisesTheEventOnce) {
    // 20 characters a line: the label starts at character 12 and goes on at the next line's start.
    auto* label = AddText("Read about <a href=https://example.org/p>our privacy policy</a> here");
    Frames(2);
    ASSERT_EQ(label->HrefInfos().size(), 1u);
    const auto& boxes = label->HrefInfos()[0].boxes;
    // "our" ends at character 14 and "privacy" would reach 22, past the 20 that fit, so it moves
    // to the second line with "policy". The one link thus has a box on each line.
    ASSERT_EQ(boxes.size(), 2u);
    // Y grows upwards, so the box of the first line has the greater value.
    EXPECT_GT(boxes[0].Y, boxes[1].Y);
    for (const engine::Rect& box : boxes) {
        Clicked.clear();
        // Boxes are relative to the label's centre, so adding Centre gives the point on the
        // screen.
        Ui.Click(Centre + box.Center());
        EXPECT_EQ(Clicked, std::vector<std::string>{"https://example.org/p"});
    }
    Clicked.clear();
    // This lies on the first letter: it covers x from -200 to -180 and y from 60 to 100. The link
    // begins eleven characters in, at x = 20.
    Ui.Click(Centre + Vector2{-190, 90});
    EXPECT_TRUE(Clicked.empty()) << "a tap on the plain words";
}

TEST_F(MultiLanguageTextPicTest, AClickWithoutLinksDoesNothing) {
    AddText("plain words only");
    Frames(1);
    Ui.Click(Centre + Vector2{-180, 80});
    EXPECT_TRUE(Clicked.empty());
}

TEST_F(MultiLanguageTextPicTest, RunawayNearMatchesEndUnderTheMatchLimitAndAreLogged) {
    // Every split of the digits between the two number parts is tried before the missing
    // "width=" fails the match: without a limit, seconds of work.
    std::string text = "<quad name=x size=" + std::string(100'000, '1') + " />";
    engine::Log::Clear();
    auto* label = AddText(text);
    Frames(1);
    const std::vector<std::string> lines = engine::Log::TakeNew();
    const bool logged = std::any_of(lines.begin(), lines.end(), [](const std::string& line) {
        // Finding the words at position 0 means the line starts with them, whatever follows. The 0
        // says that no icon had been matched before the limit was reached.
        return line.rfind("Rich text: icons after the first 0 left as written", 0) == 0;
    });
    EXPECT_TRUE(logged) << (lines.empty() ? "nothing logged" : lines.front());
    // Giving up leaves the text whole and makes no image, so the label shows what was assigned.
    EXPECT_EQ(label->OutputText(), text);
    EXPECT_TRUE(label->ImagesPool().empty());
}

} // namespace
} // namespace MultiLanguage
