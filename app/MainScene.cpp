/*
 * Builds the whole scene in code, in an order that matters. Services and managers come first, then
 * the audio objects, then the canvas with its UiManager, and then the panels, each of which is
 * handed both. Objects belong to the scene and components to their objects, so the raw pointers
 * here only wire things together. The screen size must already be set on the device, since the
 * canvas is fitted to it during the build.
 */
#include "app/MainScene.h"

#include "app/scene/FocusRing.h"
#include "app/scene/Palette.h"
#include "app/scene/Panels.h"
#include "app/scene/UiKit.h"
#include "audio/MusicController.h"
#include "audio/MuteKey.h"
#include "audio/SoundController.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Device.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiSystems.h"
#include "flow/GameManager.h"
#include "flow/GamePresets.h"
#include "localisation/MultiLanguageManager.h"
#include "progress/WheelController.h"
#include "puzzle/SoundManager.h"
#include "screens/AttentionPause.h"
#include "screens/UiManager.h"
#include "services/SocialFunctions.h"

namespace {

using engine::AudioClip;

void BuildAudio(engine::Scene& scene) {
    engine::SceneObject* audio = scene.CreateObject("Audio");
    // Two sources on one object, because looping is a setting of the source: single effects and a
    // looping sound need one each.
    auto* effects = audio->AddComponent<engine::AudioSource>();
    auto* loop = audio->AddComponent<engine::AudioSource>();
    loop->SetLoop(true);
    auto* sounds = audio->AddComponent<UITemplate::SoundController>();
    sounds->SetSource(effects);
    sounds->SetLoopSource(loop);
    sounds->SetDefaultSound(AudioClip::Load("button"));
    // Ties each sound type to its clip, so a new SoundType needs a line here to get a clip of its
    // own.
    sounds->SetClips({{UITemplate::SoundType::Button, AudioClip::Load("button")},
                      {UITemplate::SoundType::BackButton, AudioClip::Load("back_button")},
                      {UITemplate::SoundType::Wheel, AudioClip::Load("wheel_loop")},
                      {UITemplate::SoundType::Money, AudioClip::Load("money")},
                      {UITemplate::SoundType::RankUp, AudioClip::Load("rank_up")}});

    // Music has its own object and source, so its volume of 0.6 does not touch the effects.
    engine::SceneObject* musicObject = scene.CreateObject("Music");
    auto* musicSource = musicObject->AddComponent<engine::AudioSource>();
    musicSource->SetClip(AudioClip::Load("music_loop"));
    musicSource->SetLoop(true);
    musicSource->SetVolume(0.6f);
    auto* music = musicObject->AddComponent<UITemplate::MusicController>();
    music->SetSource(musicSource);
    music->SetDefaultMusic(AudioClip::Load("music_loop"));
    music->SetClips({{UITemplate::MusicType::Default, AudioClip::Load("music_loop")}});

    // These clips are plain public members, filled in here in place of an asset file, and are
    // separate from the SoundController's table.
    auto* clips = scene.CreateObject("GameSounds")->AddComponent<SoundManager>();
    clips->IncorrectClick = AudioClip::Load("wrong");
    clips->GameOverSound = AudioClip::Load("game_over");
    clips->CountdownTickSound = AudioClip::Load("countdown_tick");
    clips->TimesUpSound = AudioClip::Load("times_up");
    clips->NewBestSound = AudioClip::Load("new_best");
    // The list keeps this order, with right_1 at index 0.
    clips->ListRightSounds = {AudioClip::Load("right_1"), AudioClip::Load("right_2"), AudioClip::Load("right_3"),
                              AudioClip::Load("right_4")};
}

} // namespace

void BuildMainScene(engine::Scene& scene) {
    // Lives until the function returns, so it spans every object and component created below.
    engine::Scene::BuildScope scope(scene);
    RegisterLoaderTemplate();
    engine::InstallUiSystems(scene);
    scene.CreateObject("GameManager")->AddComponent<UITemplate::GameManager>();
    // Before any text exists, so every label starts in the detected language.
    scene.CreateObject("MultiLanguageManager")->AddComponent<MultiLanguage::MultiLanguageManager>();
    // Comes after the game and language managers, and before the canvas and its panels.
    BuildAudio(scene);
    scene.CreateObject("SocialFunctions")->AddComponent<UITemplate::SocialFunctions>();
    auto* presets = scene.CreateObject("GamePresets")->AddComponent<UITemplate::GamePresets>();
    // The order of the names is the order of Difficulties. A pack that fails to load is left out,
    // and those after it move up: without Normal, Hard would be at index 1 instead of 2.
    for (const char* pack : {"Easy", "Normal", "Hard", "Expert"}) {
        if (auto group = UITemplate::LevelGroup::Load(std::string("LevelGroups/") + pack)) presets->Difficulties.push_back(*group);
    }

    scene.CreateObject("MuteKey")->AddComponent<UITemplate::MuteKey>();
    scene.CreateObject("AttentionPause")->AddComponent<UITemplate::AttentionPause>();
    // Offers the daily wheel a few seconds into the run, from whatever screen is up.
    scene.CreateObject("WheelController")->AddComponent<UITemplate::WheelController>();

    engine::SceneObject* canvas = scene.CreateObject("Canvas");
    auto* canvasComponent = canvas->AddComponent<engine::Canvas>();
    // The portrait layout stays whole on any screen; the sides of a wider one show the background.
    canvasComponent->SetScaleMode(engine::Canvas::ScaleMode::Letterbox);
    // Applied after the scale mode is chosen, so the first layout is already letterboxed. The size
    // is the one reported to the game, not that of the window.
    canvasComponent->ApplyScreenSize(engine::Device::ScreenWidth(), engine::Device::ScreenHeight());
    // Subscribed before the game panel's controller, so a change of screen blocks its request.
    auto* ui = canvas->AddComponent<UITemplate::UiManager>();
    // Seen only between panels, as one hides and the next shows.
    UiKit::AddScreenBackground(canvas, "Background")->SetRaycastTarget(false);

    // The panels need the canvas and UiManager from above, and they follow the background so that
    // it precedes them among the canvas's children. A new panel belongs in this group, ahead of
    // the focus ring.
    BuildHomePanel(canvas, *ui);
    BuildGamePanel(canvas, *ui);
    BuildSettingsPanel(canvas, *ui);
    BuildRatePanel(canvas, *ui);
    BuildLanguagesPanel(canvas, *ui);
    BuildLeaderBoardPanels(canvas, *ui);
    BuildPackagesPanel(canvas, *ui);
    BuildLevelsPanel(canvas, *ui);
    BuildStatisticsPanel(canvas, *ui);
    BuildRankPanel(canvas, *ui);
    BuildLevelClearPanel(canvas, *ui);
    BuildWheelPanel(canvas, *ui);
    BuildEndGamePanel(canvas, *ui);
    BuildPausePanel(canvas, *ui);
    BuildSignInPanel(canvas, *ui);
    // Built last, once all the panels exist, and given the scene instead of the canvas.
    BuildFocusRing(scene);
}
