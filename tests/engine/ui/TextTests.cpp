#include "engine/ui/Text.h"

#include <algorithm>
#include <set>
#include <utility>

#include <gtest/gtest.h>

#include "engine/render/Mesh.h"
#include "engine/ui/FixedMetricFontProvider.h"
#include "tests/engine/math/MathPrinters.h"
#include "tests/engine/ui/UiScene.h"

using namespace engine;

// These run on the fixed stand-in metrics (no font provider is set): at size 40 every character
// advances 20, an inked one draws a 20 x 28 box on the baseline, and a line is 32 up and 8 down.
namespace {
// A 200 x 100 label centred on its pivot: its rect runs from (-100, -50) to (100, 50).
struct TextScene : UiScene {
    explicit TextScene(Vector2 size = {200, 100}) { Label = AddBox("Label", nullptr, {540, 960}, size)->AddComponent<Text>(); }
    Mesh Populate() const {
        Mesh mesh;
        Label->PopulateMesh(mesh);
        return mesh;
    }
    Text* Label;
};

// Character i's four vertices.
std::array<Vertex, 4> QuadOf(const Mesh& mesh, size_t i) {
    return {mesh.Vertices[4 * i], mesh.Vertices[4 * i + 1], mesh.Vertices[4 * i + 2], mesh.Vertices[4 * i + 3]};
}

bool Collapsed(const Mesh& mesh, size_t i) {
    const auto q = QuadOf(mesh, i);
    return std::all_of(q.begin(), q.end(), [&](const Vertex& v) { return v.Position == q[0].Position && v.Tint.A == 0.0f; });
}

// The texture of the triangles that use character i's vertices, or nullopt when none does.
std::optional<std::string> TextureOf(const Mesh& mesh, size_t i) {
    for (const Submesh& part : mesh.Parts) {
        if (std::find(part.Indices.begin(), part.Indices.end(), 4 * i) != part.Indices.end()) return part.Texture;
    }
    return std::nullopt;
}

// Character i's quad: its corners run clockwise from the top-left, so the fourth is the
// bottom-left and the second the top-right.
Rect BoxOf(const Mesh& mesh, size_t i) {
    const auto q = QuadOf(mesh, i);
    return {q[3].Position.X, q[3].Position.Y, q[1].Position.X - q[3].Position.X, q[1].Position.Y - q[3].Position.Y};
}

std::vector<size_t> DrawnCharacters(const Mesh& mesh) {
    std::vector<size_t> drawn;
    for (size_t i = 0; i < mesh.Vertices.size() / 4; ++i) {
        if (!Collapsed(mesh, i)) drawn.push_back(i);
    }
    return drawn;
}

size_t LineCount(const Mesh& mesh) {
    std::set<float> baselines;
    for (size_t i : DrawnCharacters(mesh)) baselines.insert(BoxOf(mesh, i).Y);
    return baselines.size();
}
} // namespace

// A character is one UTF-8 code point: it owns vertices 4i to 4i+3, drawn or not.
TEST(TextTest, EveryCodePointOwnsFourVerticesAndOnlyInkIsDrawn) {
    const struct {
        const char* Input;
        size_t CodePoints;
        std::vector<size_t> Drawn;
    } cases[] = {
        {"a<b>c</b>", 9, {0, 4}},
        {"日<i>本</i>", 9, {0, 4}},
        {"a c\n", 4, {0, 2}},
        {"a<u>", 4, {0, 1, 2, 3}},
    };
    for (const auto& c : cases) {
        TextScene scene;
        scene.Label->SetText(c.Input);
        const Mesh mesh = scene.Populate();
        ASSERT_EQ(mesh.Vertices.size(), 4 * c.CodePoints) << c.Input;
        EXPECT_EQ(DrawnCharacters(mesh), c.Drawn) << c.Input;
        for (size_t i : c.Drawn) {
            EXPECT_GT(BoxOf(mesh, i).Width, 0.0f) << c.Input << " character " << i;
            EXPECT_GT(BoxOf(mesh, i).Height, 0.0f) << c.Input << " character " << i;
        }
        for (size_t i = 0; i < c.CodePoints; ++i) {
            const bool drawn = std::find(c.Drawn.begin(), c.Drawn.end(), i) != c.Drawn.end();
            EXPECT_EQ(TextureOf(mesh, i).has_value(), drawn) << c.Input << " character " << i;
        }
    }
}

TEST(TextTest, MarkupTakesNoRoom) {
    TextScene scene;
    scene.Label->SetText("a<b>c</b>");
    const Mesh mesh = scene.Populate();
    EXPECT_FLOAT_EQ(BoxOf(mesh, 4).X - BoxOf(mesh, 0).X, 20.0f);
}

TEST(TextTest, QuadTagDrawsAFontSizedSquareOnItsFirstCharacter) {
    const struct {
        const char* Input;
        std::string Texture;
    } cases[] = {{"x<quad/>y", ""}, {"x<quad name=coin/>y", "sprite/coin"}};
    for (const auto& c : cases) {
        TextScene scene;
        scene.Label->SetText(c.Input);
        const Mesh mesh = scene.Populate();
        const size_t last = mesh.Vertices.size() / 4 - 1;
        ASSERT_EQ(DrawnCharacters(mesh), (std::vector<size_t>{0, 1, last})) << c.Input;
        const Rect square = BoxOf(mesh, 1);
        EXPECT_FLOAT_EQ(square.Width, 40.0f) << c.Input;
        EXPECT_FLOAT_EQ(square.Height, 40.0f) << c.Input;
        EXPECT_EQ(TextureOf(mesh, 1), c.Texture) << c.Input;
        // The square takes its own room on the line.
        EXPECT_FLOAT_EQ(BoxOf(mesh, 1).X - BoxOf(mesh, 0).X, 20.0f) << c.Input;
        EXPECT_FLOAT_EQ(BoxOf(mesh, last).X - BoxOf(mesh, 1).X, 40.0f) << c.Input;
    }
}

TEST(TextTest, ColourTagReplacesTheColourAndKeepsTheGraphicsAlpha) {
    TextScene scene;
    scene.Label->SetColor({1.0f, 1.0f, 1.0f, 0.5f});
    scene.Label->SetText("a<color=red>b</color>");
    const Mesh mesh = scene.Populate();
    EXPECT_EQ(QuadOf(mesh, 0)[0].Tint, (Color{1.0f, 1.0f, 1.0f, 0.5f}));
    EXPECT_EQ(QuadOf(mesh, 12)[0].Tint, (Color{1.0f, 0.0f, 0.0f, 0.5f}));
}

TEST(TextTest, WithoutRichTextTagsAreDrawn) {
    TextScene scene;
    scene.Label->SetSupportRichText(false);
    scene.Label->SetText("<b>a</b>");
    EXPECT_EQ(DrawnCharacters(scene.Populate()).size(), 8u);
}

TEST(TextTest, WrappingKeepsEveryGlyphInsideTheRect) {
    const struct {
        const char* Input;
        size_t Lines;
    } cases[] = {
        {"aaaa bbbb cccc dddd", 2},          // breaks at spaces: 10 characters fit a line
        {"abcdefghijklmnopqrstuvwxyz", 3},   // a word wider than the rect breaks inside
        {"日本語の文章は空白なしで続く", 2}, // breaks between any two ideographs
        {"a\nb", 2},
    };
    for (const auto& c : cases) {
        TextScene scene;
        scene.Label->SetVerticalOverflow(VerticalWrapMode::Overflow);
        scene.Label->SetText(c.Input);
        const Mesh mesh = scene.Populate();
        EXPECT_EQ(LineCount(mesh), c.Lines) << c.Input;
        for (size_t i : DrawnCharacters(mesh)) {
            const Rect box = BoxOf(mesh, i);
            EXPECT_GE(box.XMin(), -100.0f) << c.Input << " character " << i;
            EXPECT_LE(box.XMax(), 100.0f) << c.Input << " character " << i;
        }
    }
}

TEST(TextTest, JapaneseFullStopDoesNotStartALine) {
    TextScene scene;
    scene.Label->SetText("一二三四五六七八九十。");
    const Mesh mesh = scene.Populate();
    EXPECT_EQ(BoxOf(mesh, 10).Y, BoxOf(mesh, 9).Y);
}

TEST(TextTest, OverflowRunsPastTheSidesOnOneLine) {
    TextScene scene;
    scene.Label->SetHorizontalOverflow(HorizontalWrapMode::Overflow);
    scene.Label->SetText("aaaa bbbb cccc dddd");
    const Mesh mesh = scene.Populate();
    EXPECT_EQ(LineCount(mesh), 1u);
    EXPECT_FLOAT_EQ(BoxOf(mesh, 0).X, -190.0f);
}

TEST(TextTest, TruncationLeavesOutLinesBelowTheRect) {
    // Three lines of 40 in a rect 100 tall: the third does not fit.
    TextScene scene;
    scene.Label->SetText("a\nb\nc");
    EXPECT_EQ(DrawnCharacters(scene.Populate()), (std::vector<size_t>{0, 2}));
    scene.Label->SetVerticalOverflow(VerticalWrapMode::Overflow);
    EXPECT_EQ(DrawnCharacters(scene.Populate()), (std::vector<size_t>{0, 2, 4}));
}

TEST(TextTest, AlignmentPlacesTheLineInTheRect) {
    // "ab" is 40 wide; its line 32 up and 8 down from the baseline.
    const struct {
        Alignment Anchor;
        Vector2 Pen;
    } cases[] = {
        {Alignment::UpperLeft, {-100, 18}},  {Alignment::UpperCenter, {-20, 18}},  {Alignment::UpperRight, {60, 18}},
        {Alignment::MiddleLeft, {-100, -12}}, {Alignment::MiddleCenter, {-20, -12}}, {Alignment::MiddleRight, {60, -12}},
        {Alignment::LowerLeft, {-100, -42}}, {Alignment::LowerCenter, {-20, -42}},  {Alignment::LowerRight, {60, -42}},
    };
    for (const auto& c : cases) {
        TextScene scene;
        scene.Label->SetAlignment(c.Anchor);
        scene.Label->SetText("ab");
        EXPECT_EQ(BoxOf(scene.Populate(), 0).Min(), c.Pen) << static_cast<int>(c.Anchor);
    }
}

TEST(TextTest, LineSpacingScalesTheDistanceBetweenBaselines) {
    TextScene scene;
    scene.Label->SetVerticalOverflow(VerticalWrapMode::Overflow);
    scene.Label->SetLineSpacing(1.5f);
    scene.Label->SetText("a\nb");
    const Mesh mesh = scene.Populate();
    EXPECT_FLOAT_EQ(BoxOf(mesh, 0).Y - BoxOf(mesh, 2).Y, 60.0f);
}

TEST(TextTest, BestFitShrinksLongTextUntilItFits) {
    const Vector2 small{200, 50}, tall{200, 100};
    const struct {
        const char* Input;
        Vector2 Box;
        HorizontalWrapMode Wrap;
        int Fitted;
        bool Fits = true;
    } cases[] = {
        {"short", small, HorizontalWrapMode::Wrap, 40},
        // At 21 the 35 characters make two lines, 42 tall; at 22 "translated" leaves the first
        // line and they make three.
        {"a longer translated label goes here", small, HorizontalWrapMode::Wrap, 21},
        // The size tag shrinks with the text: at 25 its line is 50 tall.
        {"<size=80>big</size>", small, HorizontalWrapMode::Wrap, 25},
        // Two lines of 40 would fit the height, but only by breaking the word: it shrinks to one.
        {"abcdefghijklmn", tall, HorizontalWrapMode::Wrap, 28},
        // One line only (a button): shrinks where wrapping would have made two lines of 40.
        {"two words here", tall, HorizontalWrapMode::Overflow, 28},
        // Even the smallest size leaves 50 characters on one line wider than the box.
        {"aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa", small, HorizontalWrapMode::Overflow, 10, false},
    };
    for (const auto& c : cases) {
        TextScene scene(c.Box);
        scene.Label->SetBestFit(true);
        scene.Label->SetHorizontalOverflow(c.Wrap);
        scene.Label->SetText(c.Input);
        EXPECT_EQ(scene.Label->FittedFontSize(), c.Fitted) << c.Input;
        EXPECT_EQ(scene.Label->Fits(), c.Fits) << c.Input;
        if (!c.Fits) continue;
        const Mesh mesh = scene.Populate();
        const Rect bounds{-c.Box.X / 2, -c.Box.Y / 2, c.Box.X, c.Box.Y};
        for (size_t i : DrawnCharacters(mesh)) {
            const Rect box = BoxOf(mesh, i);
            EXPECT_TRUE(box.XMin() >= bounds.XMin() && box.XMax() <= bounds.XMax() && box.YMin() >= bounds.YMin() &&
                        box.YMax() <= bounds.YMax())
                << c.Input;
        }
    }
}

// Advances with a fixed part besides the share of the size, as hinting rounds small sizes up: a
// guess scaled from the largest size lands several sizes too high, and layouts must correct it.
struct SkewedFontProvider : FixedMetricFontProvider {
    float Advance(const std::string&, FontStyle, int size, char32_t) override { return 6.0f + 0.4f * static_cast<float>(size); }
};

TEST(TextTest, BestFitFindsTheLargestSizeThatFitsWhereAdvancesAreNotInProportion) {
    SkewedFontProvider fonts;
    FontProvider::SetCurrent(&fonts);
    const struct {
        const char* Input;
        Vector2 Box;
        HorizontalWrapMode Wrap;
    } cases[] = {
        {"a longer translated label goes here", {200, 50}, HorizontalWrapMode::Wrap},
        {"a longer translated label goes here", {300, 200}, HorizontalWrapMode::Wrap},
        {"two words here", {200, 100}, HorizontalWrapMode::Overflow},
        {"short", {60, 100}, HorizontalWrapMode::Overflow},
        {"aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa", {200, 50}, HorizontalWrapMode::Overflow},
    };
    for (const auto& c : cases) {
        TextScene scene(c.Box);
        scene.Label->SetHorizontalOverflow(c.Wrap);
        scene.Label->SetText(c.Input);
        int largestFitting = 10;
        for (int size = 10; size <= 60; ++size) {
            scene.Label->SetFontSize(size);
            if (scene.Label->Fits()) largestFitting = size;
        }
        scene.Label->SetFontSize(60);
        scene.Label->SetBestFit(true);
        scene.Label->SetMaxSize(60);
        EXPECT_EQ(scene.Label->FittedFontSize(), largestFitting) << c.Input;
    }
    FontProvider::SetCurrent(nullptr);
}

// One label's layouts share their buffers: text after text, each places its characters as it
// would on a label of its own.
TEST(TextTest, ATextLaidOutAgainPlacesAsAFreshOne) {
    const char* const texts[] = {"a longer translated label goes here", "short", "abcdefghijklmn", "x"};
    TextScene reused;
    reused.Label->SetBestFit(true);
    for (const char* input : texts) {
        reused.Label->SetText(input);
        TextScene fresh;
        fresh.Label->SetBestFit(true);
        fresh.Label->SetText(input);
        const Mesh again = reused.Populate(), once = fresh.Populate();
        ASSERT_EQ(again.Vertices.size(), once.Vertices.size()) << input;
        for (size_t i = 0; i < once.Vertices.size(); ++i) {
            EXPECT_EQ(again.Vertices[i].Position, once.Vertices[i].Position) << input << " vertex " << i;
        }
    }
}

TEST(TextTest, PreferredSizeIsTheWidestLineAndAllLines) {
    TextScene scene;
    scene.Label->SetText("ab\n<b>abcd</b>");
    EXPECT_FLOAT_EQ(scene.Label->PreferredWidth(), 80.0f);
    EXPECT_FLOAT_EQ(scene.Label->PreferredHeight(), 80.0f);
}

// The glyphs asked for ahead are made as the text is drawn, with its font, style, the size best
// fit chose and the screen's scale, and once for that size and scale.
TEST(TextTest, PreparedGlyphsAreMadeWhenTheTextIsDrawnAtTheDrawnSize) {
    struct Asked {
        int Size;
        float PixelsPerUnit;
        char32_t CodePoint;
        bool operator==(const Asked&) const = default;
    };
    struct RecordingFonts : FixedMetricFontProvider {
        std::vector<Asked> Glyphs;
        GlyphQuad Glyph(const std::string& family, FontStyle style, int size, char32_t codePoint,
                        float pixelsPerUnit) override {
            Glyphs.push_back({size, pixelsPerUnit, codePoint});
            return FixedMetricFontProvider::Glyph(family, style, size, codePoint, pixelsPerUnit);
        }
        std::vector<std::pair<int, char32_t>> Advances;
        float Advance(const std::string& family, FontStyle style, int size, char32_t codePoint) override {
            Advances.emplace_back(size, codePoint);
            return FixedMetricFontProvider::Advance(family, style, size, codePoint);
        }
    } fonts;
    FontProvider::SetCurrent(&fonts);
    TextScene scene({60, 100});
    scene.Label->SetText("5");
    scene.Label->SetFontSize(80);
    scene.Label->SetBestFit(true);
    scene.Label->SetMinSize(10);
    scene.Label->SetMaxSize(80);
    scene.Label->PrepareGlyphs(U"07");
    EXPECT_TRUE(fonts.Glyphs.empty()) << "nothing before the text is drawn";
    const int drawnSize = scene.Label->FittedFontSize();
    scene.Populate();
    EXPECT_EQ(fonts.Glyphs, (std::vector<Asked>{{drawnSize, 1.0f, U'0'}, {drawnSize, 1.0f, U'7'}, {drawnSize, 1.0f, U'5'}}));
    for (const char32_t digit : {U'0', U'7'})
        EXPECT_NE(std::find(fonts.Advances.begin(), fonts.Advances.end(), std::pair{drawnSize, digit}), fonts.Advances.end())
            << "its advance is measured ahead too";
    fonts.Glyphs.clear();
    scene.Populate();
    EXPECT_EQ(fonts.Glyphs, (std::vector<Asked>{{drawnSize, 1.0f, U'5'}}));
    fonts.Glyphs.clear();
    scene.Canvas->ApplyScreenSize(540, 960);
    scene.Populate();
    EXPECT_EQ(fonts.Glyphs, (std::vector<Asked>{{drawnSize, 0.5f, U'0'}, {drawnSize, 0.5f, U'7'}, {drawnSize, 0.5f, U'5'}}));
    FontProvider::SetCurrent(nullptr);
}
