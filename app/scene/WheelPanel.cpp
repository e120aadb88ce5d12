#include <cmath>
#include <string>
#include <vector>

#include "app/scene/Palette.h"
#include "app/scene/Panels.h"
#include "app/scene/ProgressWidgets.h"
#include "app/scene/UiKit.h"
#include "audio/PlaySoundButton.h"
#include "engine/core/SceneObject.h"
#include "engine/math/MathUtil.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/ui/Button.h"
#include "engine/ui/FirstFocus.h"
#include "progress/DailyWheel.h"
#include "progress/WheelManager.h"
#include "screens/ChangeStateButton.h"
#include "screens/UiManager.h"

namespace {

constexpr float WheelSide = 860.0f;
// Coins of each sector, in sector order; the last is the big prize.
const std::vector<int> SectorCoins{20, 50, 10, 100, 30, 15, 40, 250};

// The wheel's artwork with each sector's coins written along its middle. The spin stops sector i
// under the pointer at 45 i - 22.5 degrees, so sector i is drawn centred 22.5 - 45 i degrees
// (counter-clockwise) from the top, and the artwork's sector edges turned to match.
engine::SceneObject* BuildWheelFace(engine::SceneObject* parent) {
    auto* wheel = UiKit::Place(parent, "SpinWheel", {0.5f, 0.5f}, {WheelSide, WheelSide});
    auto* art = UiKit::Fill(wheel, "Art");
    UiKit::AddImage(art, "wheel", engine::Color::White)->SetRaycastTarget(false);
    art->GetTransform().SetLocalEulerAngles({0, 0, 22.5f});
    const float radius = WheelSide * 0.31f;
    for (size_t i = 0; i < SectorCoins.size(); ++i) {
        const float degrees = 22.5f - 45.0f * static_cast<float>(i);
        const float radians = degrees * engine::MathUtil::Deg2Rad;
        auto* label = UiKit::Place(wheel, "Sector" + std::to_string(i), {0.5f, 0.5f}, {170, 90},
                                   {-std::sin(radians) * radius, std::cos(radians) * radius});
        label->GetTransform().SetLocalEulerAngles({0, 0, degrees});
        UiKit::AddValueLabel(label, std::to_string(SectorCoins[i]), SectorCoins[i] >= 100 ? 66 : 58, Palette::Background,
                             true);
    }
    return wheel;
}

} // namespace

void BuildWheelPanel(engine::SceneObject* canvas, UITemplate::UiManager& ui) {
    engine::SceneObject* panel = UiKit::AddPanel(canvas, "WheelPanel");
    ui._wheelPanel = panel;
    // The close control stands where the back control would; a spin hides it until it ends.
    UiKit::AddHeader(panel, "Daily reward", false);
    auto* close = UiKit::AddButton(panel, "Close", {0.0f, 1.0f}, {130, 130}, {110, -150},
                                   {.Sprite = "button_round", .Color = Palette::PanelLight, .Icon = "icon_close"});
    close->GetSceneObject().AddComponent<UITemplate::ChangeStateButton>()->_toLastState = true;
    if (auto* sound = close->GetSceneObject().GetComponent<UITemplate::PlaySoundButton>())
        sound->SetSoundType(UITemplate::SoundType::BackButton);
    ProgressWidgets::AddCoinCounter(panel, "Coins", {0.5f, 1.0f}, {0, -300}, 280);

    auto* stage = UiKit::Place(panel, "Stage", {0.5f, 0.5f}, {WheelSide, WheelSide + 80}, {0, 40});
    auto* wheelArea = UiKit::Place(stage, "WheelArea", {0.5f, 0.0f}, {WheelSide, WheelSide}, {0, WheelSide / 2});
    engine::SceneObject* face = BuildWheelFace(wheelArea);
    auto* pointer = UiKit::Place(stage, "Pointer", {0.5f, 1.0f}, {96, 128}, {0, -40});
    UiKit::AddImage(pointer, "wheel_pointer", engine::Color::White)->SetRaycastTarget(false);

    // The hub's star spins freely when tapped and settles on a 45-degree mark.
    auto* hub = UiKit::AddButton(wheelArea, "Hub", {0.5f, 0.5f}, {150, 150}, {},
                                 {.Sprite = "circle", .Color = engine::Color::Clear});
    auto* hubStar = UiKit::Place(&hub->GetSceneObject(), "HubStar", {0.5f, 0.5f}, {104, 104});
    UiKit::AddImage(hubStar, "star", engine::Color::White)->SetRaycastTarget(false);
    auto* freeWheel = hub->GetSceneObject().AddComponent<UITemplate::WheelManager>();
    freeWheel->_wheelTransform = hubStar;
    hub->OnClick.Subscribe(freeWheel, &UITemplate::WheelManager::Spin);

    auto* showerAnchor = UiKit::Place(wheelArea, "ShowerAnchor", {0.5f, 0.5f}, {10, 10});
    auto* shower = ProgressWidgets::AddBurst(showerAnchor, "CoinShower", "coin", engine::Color::White, 1100, 80);
    shower->SetMaxParticles(256);

    // In the spin button's place, shown by the wheel only while that button is hidden.
    auto* later = UiKit::Place(panel, "ComeBack", {0.5f, 0.0f}, {760, 170}, {0, 250});
    UiKit::AddLabel(later, "Come back tomorrow", 52, Palette::TextMuted);
    later->SetActive(false);
    auto* spin = UiKit::AddButton(panel, "Spin", {0.5f, 0.0f}, {640, 170}, {0, 250},
                                  {.Color = Palette::Accent, .Icon = "icon_gift", .TextId = "Spin"});
    spin->GetSceneObject().AddComponent<engine::FirstFocus>();

    auto* wheel = panel->AddComponent<UITemplate::DailyWheel>();
    wheel->spinWheel = face;
    wheel->rewardParticle = shower;
    wheel->rewardAmount = SectorCoins;
    wheel->_spinButton = &spin->GetSceneObject();
    wheel->_closeButton = &close->GetSceneObject();
    wheel->_comeBackNote = later;
    spin->OnClick.Subscribe(wheel, &UITemplate::DailyWheel::OnSpinBtn);
}
