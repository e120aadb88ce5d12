/*
 * Checks that a label follows the best score through its controller, both on enabling and after
 * later changes. The scene is never ticked, so the label has to be right as soon as SetBestScore
 * or SetEnabled returns.
 */
#include "puzzle/HighScoreController.h"

#include <gtest/gtest.h>

#include "engine/core/KeyValueStore.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Text.h"
#include "progress/Scores.h"

using UITemplate::Scores;

namespace {

class HighScoreControllerTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::KeyValueStore::Current().DeleteAll();
        // The record is shared by the whole process, so each test puts the best score back to 2
        // before the controller reads it.
        Scores::Instance().SetBestScore(2);
        // As the scene builds it: the label is set before the controller comes to life.
        engine::Scene::BuildScope build(_scene);
        engine::SceneObject* object = _scene.CreateObject("HighScore");
        Label = object->AddComponent<engine::Text>();
        Label->SetText("-");
        Controller = object->AddComponent<HighScoreController>();
        Controller->SetHighScoreText(Label);
    }

    engine::Scene _scene;
    engine::Text* Label = nullptr;
    HighScoreController* Controller = nullptr;
};

TEST_F(HighScoreControllerTest, ShowsTheBestScoreWhenEnabledAndAfterEachChange) {
    EXPECT_EQ(Label->GetText(), "2");
    Scores::Instance().SetBestScore(17);
    EXPECT_EQ(Label->GetText(), "17");
}

TEST_F(HighScoreControllerTest, CatchesUpWithAChangeMadeWhileDisabled) {
    Controller->SetEnabled(false);
    Scores::Instance().SetBestScore(3);
    EXPECT_EQ(Label->GetText(), "2") << "not listening while disabled";
    // Enabling has to do two things: read the 3 that was missed, and listen again so that the 4
    // arrives.
    Controller->SetEnabled(true);
    EXPECT_EQ(Label->GetText(), "3");
    Scores::Instance().SetBestScore(4);
    EXPECT_EQ(Label->GetText(), "4");
}

} // namespace
