/*
 * Puts process-wide state back to its starting values, so that a run or a test does not inherit
 * them from the one before. Most hubs do this through a static reset of their own, while a few
 * plain static members are assigned here directly.
 */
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
    UITemplate::GameManager::ResetProcessState();
    UITemplate::GameEvents::ResetProcessState();
    // Restored from the constant beside it, so a changed default needs no edit here.
    UITemplate::SimpleGamePlayManager::HintScoreCost = UITemplate::SimpleGamePlayManager::DefaultHintScoreCost;
    UITemplate::SoundManager::ResetProcessState();
    UITemplate::Scores::ResetProcessState();
    UITemplate::PracticeSession::ResetProcessState();
    UITemplate::LevelSession::ResetProcessState();
    UITemplate::KeptEndlessGame::ResetProcessState();
    // The empty value removes whatever clock source an earlier run set, so its time does not carry
    // over.
    UITemplate::DateTime::SetNowSource({});
    UITemplate::Utilities::ResetProcessState();
    UITemplate::SocialFunctions::ResetProcessState();
    UITemplate::LeaderBoardManager::GameModeString.clear();
    UITemplate::ColorsPreset::ResetCache();
    // The starting value of this flag is true, unlike a flag that is simply cleared.
    UITemplate::UiManager::_firstLoad = true;
    UITemplate::WheelController::ResetProcessState();
    MultiLanguage::MultiLanguageManager::ResetProcessState();
    MultiLanguage::FontStylePreset::ResetCache();
    QuandleGamePlaySave::ResetProcessState();
    TorsigridGameControls::ResetProcessState();
    ItemClick::ResetProcessState();
    UITemplate::GhostAnimatorController::ResetProcessState();
}
