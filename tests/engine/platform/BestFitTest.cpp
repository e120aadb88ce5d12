#include <algorithm>
#include <string>

#include <gtest/gtest.h>

#include "engine/ui/Text.h"
#include "tests/engine/platform/FontScene.h"

using namespace engine;

namespace {
// A label set as the game sets its own: best fit from its size down to half of it, at least 12.
Text* AddLabel(FontScene& scene, const char* family, bool bold, const char* input, int size, Vector2 box,
               HorizontalWrapMode wrap) {
    Text* label = scene.AddBox("Label", nullptr, {540, 960}, box)->AddComponent<Text>();
    label->SetFont(family);
    label->SetFontStyle(bold ? FontStyle::Bold : FontStyle::Normal);
    label->SetFontSize(size);
    label->SetHorizontalOverflow(wrap);
    label->SetBestFit(true);
    label->SetMinSize(std::max(12, size / 2));
    label->SetMaxSize(size);
    label->SetText(input);
    return label;
}

// The same label without best fit, at a size of its own.
bool FitsAtSize(FontScene& scene, const char* family, bool bold, const char* input, int size, Vector2 box,
                HorizontalWrapMode wrap) {
    Text* label = AddLabel(scene, family, bold, input, size, box, wrap);
    label->SetBestFit(false);
    return label->Fits();
}
} // namespace

// The game's own labels, with the real fonts: each is drawn at the largest size at which it fits
// (the sizes are the ones they have always had), and again at half its size and box, where
// hinting rounds advances the most.
TEST(BestFitTest, TheGamesLabelsTakeTheLargestSizeThatFits) {
    constexpr auto Wrap = HorizontalWrapMode::Wrap;
    constexpr auto OneLine = HorizontalWrapMode::Overflow;
    const char* const Latin = "DejaVu Sans";
    const char* const Japanese = "Noto Sans CJK JP";
    const char* const Korean = "Noto Sans CJK KR";
    const char* const SignInPrompt =
        "Connect the app to Google Play to participate in the player rating and to be able to continue the game on "
        "any device associated with your account.";
    const struct {
        const char* Family;
        bool Bold;
        const char* Input;
        int Size;
        Vector2 Box;
        HorizontalWrapMode Overflow;
        int Fitted, FittedAtHalf;
        bool Fits = true;
    } cases[] = {
        {Latin, false, "Durchschnitt", 34, {200, 50}, Wrap, 31, 15},
        {Latin, false, "Durchschnittszeit", 38, {300, 56}, Wrap, 34, 17},
        {Latin, true, "So wird gespielt", 76, {640, 130}, Wrap, 70, 35},
        {Latin, true, "Tägliche Belohnung", 84, {680, 140}, Wrap, 61, 30},
        {Latin, true, "Tippe zum Starten", 96, {900, 160}, Wrap, 86, 43},
        {Latin, false, "Tippe dorthin, wo die grünen Felder jetzt sind", 46, {900, 120}, Wrap, 46, 23},
        {Latin, false, "Тренировка", 36, {220, 56}, OneLine, 35, 17},
        {Latin, true, "Политика конфиденциальности", 48, {520, 120}, OneLine, 27, 13},
        {Latin, true, "Следующий уровень", 52, {446, 154}, OneLine, 36, 18},
        {Latin, false, "Звуковые эффекты", 56, {480, 120}, Wrap, 51, 25},
        {Latin, true, "Нажмите, чтобы начать", 96, {900, 160}, Wrap, 68, 34},
        {Latin, false, "Звёзд до следующего ранга", 46, {500, 180}, Wrap, 46, 23},
        {Japanese, true, "むずかしい", 52, {820, 72}, Wrap, 50, 25},
        {Japanese, true, "プライバシーポリシー", 48, {520, 120}, OneLine, 48, 24},
        {Japanese, true, "タップしてスタート", 96, {900, 160}, Wrap, 96, 48},
        {Japanese, false, "緑のマスの移動先をタップしよう", 46, {900, 120}, Wrap, 46, 23},
        {Japanese, true, "Torsigrid", 140, {900, 170}, Wrap, 118, 59},
        {Japanese, true, "0 / 3", 72, {280, 90}, Wrap, 62, 31},
        {Korean, false, "초록색 칸이 이동한 곳을 터치하세요", 46, {900, 120}, Wrap, 46, 23},
        {Latin, true, "Level complete!", 84, {680, 140}, Wrap, 75, 37},
        {Latin, false, SignInPrompt, 46, {800, 320}, Wrap, 46, 23},
        {Latin, false, "Thời gian trung bình", 38, {300, 56}, Wrap, 29, 14},
        {Latin, true, "Politique de confidentialité", 48, {520, 120}, OneLine, 33, 16},
        // In narrower boxes than the game gives them: more lines, and a line too long at any size.
        {Latin, false, "Tippe dorthin, wo die grünen Felder jetzt sind", 46, {420, 120}, Wrap, 35, 18},
        {Japanese, false, "緑のマスの移動先をタップしよう", 46, {300, 160}, Wrap, 37, 18},
        {Latin, false, SignInPrompt, 46, {600, 240}, Wrap, 36, 18},
        {Latin, true, "Политика конфиденциальности", 48, {200, 60}, OneLine, 24, 12, false},
    };
    FontScene scene;
    for (const auto& c : cases) {
        for (const bool half : {false, true}) {
            const int size = half ? c.Size / 2 : c.Size;
            const Vector2 box = half ? c.Box * 0.5f : c.Box;
            const int expected = half ? c.FittedAtHalf : c.Fitted;
            SCOPED_TRACE(testing::Message() << c.Input << (half ? " at half size" : ""));
            const int fitted = AddLabel(scene, c.Family, c.Bold, c.Input, size, box, c.Overflow)->FittedFontSize();
            EXPECT_EQ(fitted, expected);
            EXPECT_EQ(FitsAtSize(scene, c.Family, c.Bold, c.Input, fitted, box, c.Overflow), c.Fits);
            if (fitted < size) {
                EXPECT_FALSE(FitsAtSize(scene, c.Family, c.Bold, c.Input, fitted + 1, box, c.Overflow));
            }
        }
    }
}
