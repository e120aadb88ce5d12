/*
 * Checks that a toggle's view keeps its two state images and its two icon colours in step with the
 * toggle, once for each starting state. The fixture builds a small scene, sets the toggle before
 * the view exists and forwards the toggle's change event to the view by hand. The tests then
 * change the toggle and compare what the images show.
 */
#include "audio/MyToggle.h"

#include <gtest/gtest.h>

#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"

namespace UITemplate {
namespace {

const engine::Color On{0.1f, 0.8f, 0.2f, 1.0f};
const engine::Color Off{0.5f, 0.5f, 0.5f, 0.6f};

// A toggle with an icon (text and image) and an on and an off state image, bound the way the
// scene binds it.
class MyToggleTest : public ::testing::TestWithParam<bool> {
protected:
    MyToggleTest() {
        engine::Scene::BuildScope scope(_scene);
        engine::SceneObject* root = _scene.CreateObject("Switch");
        _toggle = root->AddComponent<engine::Toggle>();
        // Set before the view subscribes, so no event tells the view its starting value; it has to
        // take it from the toggle.
        _toggle->SetIsOnWithoutNotify(GetParam());
        _iconText = _scene.CreateObject("IconText", root)->AddComponent<engine::Image>();
        _iconImage = _scene.CreateObject("Icon", root)->AddComponent<engine::Image>();
        _onImage = _scene.CreateObject("OnState", root)->AddComponent<engine::Image>();
        _offImage = _scene.CreateObject("OffState", root)->AddComponent<engine::Image>();
        _view = root->AddComponent<MyToggle>();
        _view->SetToggle(_toggle);
        _view->SetIconText(_iconText);
        _view->SetIconImage(_iconImage);
        _view->SetActiveColor(On);
        _view->SetDisableColor(Off);
        _view->SetActiveStateImage(_onImage);
        _view->SetDisableStateImage(_offImage);
        // The new value is dropped because the view's handler takes no argument.
        _toggle->OnValueChanged.Subscribe(_view, 0, [view = _view](bool) { view->OnValueChanged(); });
    }

    void ExpectShows(bool on) const {
        EXPECT_EQ(_onImage->Enabled(), on);
        EXPECT_EQ(_offImage->Enabled(), !on);
        EXPECT_EQ(_iconText->GetColor(), on ? On : Off);
        EXPECT_EQ(_iconImage->GetColor(), on ? On : Off);
    }

    engine::Scene _scene;
    engine::Toggle* _toggle;
    engine::Image* _iconText;
    engine::Image* _iconImage;
    engine::Image* _onImage;
    engine::Image* _offImage;
    MyToggle* _view;
};

TEST_P(MyToggleTest, ShowsExactlyOneStateImageFromTheMomentItIsEnabled) {
    ExpectShows(GetParam());
    // Going there and back covers both directions of change from either starting state.
    _toggle->SetIsOn(!GetParam());
    ExpectShows(!GetParam());
    _toggle->SetIsOn(GetParam());
    ExpectShows(GetParam());
}

TEST_P(MyToggleTest, ReEnablingCatchesUpWithAChangeItMissed) {
    _view->SetEnabled(false);
    // Changed silently while the view is disabled, so only enabling it again can bring the images
    // up to date.
    _toggle->SetIsOnWithoutNotify(!GetParam());
    _view->SetEnabled(true);
    ExpectShows(!GetParam());
}

INSTANTIATE_TEST_SUITE_P(StartingState, MyToggleTest, ::testing::Values(false, true),
                         [](const auto& test) { return std::string(test.param ? "On" : "Off"); });

} // namespace
} // namespace UITemplate
