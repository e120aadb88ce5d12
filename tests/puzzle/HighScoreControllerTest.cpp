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
        Scores::ResetForTests();
        engine::KeyValueStore::Current().DeleteAll();
        engine::SceneObject* object = _scene.CreateObject("HighScore");
        Label = object->AddComponent<engine::Text>();
        Label->SetText("-");
        Controller = object->AddComponent<HighScoreController>();
        Controller->SetHighScoreText(Label);
    }
    void TearDown() override { Scores::ResetForTests(); }

    engine::Scene _scene;
    engine::Text* Label = nullptr;
    HighScoreController* Controller = nullptr;
};

TEST_F(HighScoreControllerTest, ShowsTheBestScoreOnlyAfterItChanges) {
    EXPECT_EQ(Label->GetText(), "-");
    Scores::Instance().SetBestScore(17);
    EXPECT_EQ(Label->GetText(), "17");
}

TEST_F(HighScoreControllerTest, StopsListeningWhenDisabled) {
    Controller->SetEnabled(false);
    Scores::Instance().SetBestScore(3);
    EXPECT_EQ(Label->GetText(), "-");
    Controller->SetEnabled(true);
    Scores::Instance().SetBestScore(4);
    EXPECT_EQ(Label->GetText(), "4");
}

} // namespace
