/*
 * Fills one leaderboard row and then fits its texts to the space they have. SetLeaderboardInfo
 * writes the values at once and starts FitColumns, which works over the following frames because
 * it reads widths from the laid-out row. Each text is optional and is skipped when it is not set.
 */
#include "services/LeaderboardElement.h"

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/Text.h"
#include "engine/ui/Utf8.h"
#include "screens/ColorName.h"
#include "screens/ColorsPreset.h"

namespace UITemplate {

void LeaderboardElement::SetLeaderboardInfo(int rank, int64_t value, const std::string& nickname, bool isMine) {
    const engine::Color color =
        isMine ? ColorsPreset::GetColorByNameShade(ColorName::Yellow, ColorShade::Normal) : engine::Color{1, 1, 1, 1};
    for (engine::Text* text : {_number, _nickname, _score}) {
        if (text) text->SetColor(color);
    }
    if (engine::SceneObject* cup = _cupImage.Get()) cup->SetActive(rank == 1);
    if (_number) _number->SetText(std::to_string(rank));
    if (_nickname) {
        _nickname->SetSupportRichText(false);
        _nickname->SetText(nickname);
    }
    if (_score) _score->SetText(std::to_string(value));
    StartSequence(FitColumns());
}

engine::Sequence LeaderboardElement::FitColumns() {
    co_await engine::WaitFrame{};
    if (_score) {
        engine::SceneObject& scoreObject = _score->GetSceneObject();
        engine::LayoutElement* layout = scoreObject.GetComponent<engine::LayoutElement>();
        if (!layout) layout = scoreObject.AddComponent<engine::LayoutElement>();
        layout->SetMinWidth(1.2f * scoreObject.GetTransform().GetRect().X);
    }
    // A changed score column can move the nickname's box, so its width is read one frame later.
    co_await engine::WaitFrame{};
    if (!_nickname) co_return;
    const int fits = static_cast<int>(_nickname->GetSceneObject().GetTransform().GetRect().Width / UnitsPerCharacter);
    const std::string& name = _nickname->GetText();
    // A box 320 units wide fits 6 characters, so a 9-character name keeps its first 6 and gains
    // three dots. Counting code points rather than bytes keeps multi-byte characters whole. A box
    // under 50 units leaves the name uncut.
    if (fits >= 1 && static_cast<size_t>(fits) < engine::Utf8::CountCodePoints(name))
        _nickname->SetText(std::string(engine::Utf8::Prefix(name, fits)) + "...");
}

} // namespace UITemplate
