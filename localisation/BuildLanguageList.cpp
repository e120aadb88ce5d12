/*
 * Sets up a two-column grid on a scene object and gives LanguagesManager a template callback that
 * builds one language button per call. The callback captures only the button colour. Under the
 * parent it is given, it makes the background, click handling, label and check mark, then wires
 * the last two into the LanguageButton, which later writes the name and toggles the mark. Grid
 * cells and button roots share CellSize, and the label's font sizes derive from LabelSize.
 */
#include "localisation/BuildLanguageList.h"

#include "audio/PlaySoundButton.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/Image.h"
#include "localisation/LanguageButton.h"
#include "localisation/LanguagesManager.h"
#include "localisation/MultiLanguageText.h"

namespace MultiLanguage {

namespace {

constexpr engine::Vector2 CellSize{410.0f, 120.0f};
constexpr int LabelSize = 52;

engine::Template LanguageButtonTemplate(engine::Color buttonColor) {
    return [buttonColor](engine::SceneObject* parent) {
        engine::Scene& scene = parent->GetScene();
        engine::SceneObject* root = scene.CreateObject("Language", parent);
        root->GetTransform().Place({0.0f, 1.0f}, CellSize);
        auto* background = root->AddComponent<engine::Image>();
        background->SetSprite("sprite/button");
        background->SetColor(buttonColor);
        background->SetType(engine::Image::Type::Sliced);
        background->SetSliceBorder({32, 32, 32, 32});
        auto* click = root->AddComponent<engine::Button>();
        root->AddComponent<UITemplate::PlaySoundButton>();
        auto* button = root->AddComponent<LanguageButton>();
        // SetLanguage is overloaded, so the cast picks the version without parameters, which
        // performs the click.
        click->OnClick.Subscribe(button, static_cast<void (LanguageButton::*)()>(&LanguageButton::SetLanguage));

        engine::SceneObject* labelObject = scene.CreateObject("Label", root);
        // Room for a two-word name on two lines at nearly the full size.
        labelObject->GetTransform().Stretch(24, 4, 88, 4);
        auto* label = labelObject->AddComponent<MultiLanguageText>();
        // The label lies over the button and must not catch the tap meant for it; the same goes
        // for the mark.
        label->SetRaycastTarget(false);
        label->SetBestFit(true);
        // Three quarters of LabelSize, rounded up in integer arithmetic: (156 + 3) / 4 = 39.
        label->SetMinSize((LabelSize * 3 + 3) / 4);
        label->SetMaxSize(LabelSize);
        label->SetLineSpacing(0.9f);
        // Load hands out a shared const preset, so the label takes a resized copy and the shared
        // one keeps its own size.
        if (const auto preset = FontStylePreset::Load("FontPresets/Bold"))
            label->SetFontStylePreset(std::make_shared<const FontStylePreset>(preset->WithSize(LabelSize)));

        engine::SceneObject* markObject = scene.CreateObject("Mark", root);
        markObject->GetTransform().Place({1.0f, 0.5f}, {60, 60}, {-58, 0});
        auto* mark = markObject->AddComponent<engine::Image>();
        mark->SetSprite("sprite/icon_check");
        mark->SetRaycastTarget(false);

        button->SetActiveColor(engine::Color::FromBytes(0xFF, 0xC2, 0x33));
        button->SetNotActiveColor(engine::Color::FromBytes(0xF5, 0xF4, 0xFF));
        button->SetLanguageText(label);
        button->SetLanguageImage(mark);
        return root;
    };
}

} // namespace

void BuildLanguageList(engine::SceneObject* content, engine::Color buttonColor) {
    // The manager builds the buttons when it is created: its fields must be in place by then.
    engine::Scene::BuildScope scope(content->GetScene());
    auto* grid = content->AddComponent<engine::GridLayoutGroup>();
    grid->SetCellSize(CellSize);
    // Two columns and one gap take 2 * 410 + 20 = 840 across; six rows and five gaps take 6 * 120
    // + 5 * 16 = 800 down.
    grid->SetSpacing({20.0f, 16.0f});
    grid->SetConstraint(engine::GridLayoutGroup::Constraint::FixedColumnCount);
    grid->SetConstraintCount(2);
    grid->SetChildAlignment(engine::Alignment::UpperCenter);

    auto* manager = content->AddComponent<LanguagesManager>();
    manager->SetLanguageTemplate(LanguageButtonTemplate(buttonColor));
    manager->SetLanguages(content);
    manager->SetLanguagesList(Languages::Load("Languages").value_or(Languages{}));
}

} // namespace MultiLanguage
