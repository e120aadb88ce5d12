#include "app/StaticHubs.h"

#include "audio/SoundManager.h"
#include "effects/GhostAnimatorController.h"
#include "flow/GameEvents.h"
#include "flow/GameManager.h"
#include "flow/SimpleGamePlayManager.h"
#include "localisation/FontStylePreset.h"
#include "localisation/MultiLanguageManager.h"
#include "progress/DateTime.h"
#include "progress/KeptEndlessGame.h"
#include "progress/LevelSession.h"
#include "progress/PracticeSession.h"
#include "progress/Scores.h"
#include "progress/WheelController.h"
#include "puzzle/ItemClick.h"
#include "puzzle/QuandleGamePlaySave.h"
#include "puzzle/TorsigridGameControls.h"
#include "screens/ColorsPreset.h"
#include "screens/UiManager.h"
#include "services/LeaderBoardManager.h"
#include "services/SocialFunctions.h"
#include "services/Utilities.h"

void StaticHubs::Reset() {
    UITemplate::GameManager::ResetForTests();
    UITemplate::GameEvents::ResetForTests();
    UITemplate::SimpleGamePlayManager::HintScoreCost = UITemplate::SimpleGamePlayManager::DefaultHintScoreCost;
    UITemplate::SoundManager::ResetForTests();
    UITemplate::Scores::ResetForTests();
    UITemplate::PracticeSession::ResetForTests();
    UITemplate::LevelSession::ResetForTests();
    UITemplate::KeptEndlessGame::ResetForTests();
    UITemplate::DateTime::SetNowSource({});
    UITemplate::Utilities::ResetForTests();
    UITemplate::SocialFunctions::ResetForTests();
    UITemplate::LeaderBoardManager::GameModeString.clear();
    UITemplate::ColorsPreset::ResetCache();
    UITemplate::UiManager::_firstLoad = true;
    UITemplate::WheelController::ResetForTests();
    MultiLanguage::MultiLanguageManager::ResetForTests();
    MultiLanguage::FontStylePreset::ResetCache();
    QuandleGamePlaySave::ResetForTests();
    TorsigridGameControls::ResetForTests();
    ItemClick::ResetForTests();
    UITemplate::GhostAnimatorController::ResetForTests();
}
