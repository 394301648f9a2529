/*
 * Picks the script for the level, runs it as a task of its own and tidies up if the battle ends
 * first. A script calls TakeCharge to lock the controls and create the coach, and HandBack to
 * release them. IEProcess waits until that task is no longer running, so it ends both when the
 * script finishes and when OnEndBattle stops it.
 */
#include "game/screens/tutorial/tutorial_level1.h"

#include "framework/ui/tutorial/tutorial_registry.h"
#include "game/battle/game_manager.h"
#include "game/battle/tutorial_hooks.h"
#include "game/data/game_data.h"
#include "game/screens/overlay/in_game_ui.h"
#include "game/screens/overlay/unlock_feature_panel.h"
#include "game/screens/ui_manager.h"

namespace {

/// The camera angle for which the holes are sized.
constexpr float tutorialView = 0.3f;
constexpr int computerArmyLimit = 4;

}  // namespace

void TutorialLevel1::Start() {
    DemoChainTutorial::Start();
    cameraScrollerGO->SetActive(false);
    selectionHintGO->SetActive(false);
}

Routine TutorialLevel1::IEProcess() {
    inGameUI->InitView(tutorialView);
    switch (GameData::PlayingLevel()) {
        case 1: script = StartRoutine(IETutorial1()); break;
        case 2: script = StartRoutine(IETutorial2()); break;
        case 4: script = StartRoutine(IETutorial3()); break;
        // Other levels have no script, and so nothing to tidy up when the battle ends.
        default: co_return;
    }
    GameManager::Instance()->EndBattleEvent.Add(this, &TutorialLevel1::OnEndBattle);
    co_await Until([this] { return !IsPlaying(); });
}

void TutorialLevel1::OnCreate() {
    auto& registry = Zentha::Demo::TutorialRegistry::Current();
    // The chain is this component itself, whatever object it is asked for, and not a new one.
    registry.chains[TutorialHooks::LevelTutorialId] = [self = Ref(this)](SceneObject&) {
        return self;
    };
    registry.isPlayed = UserData::IsPlayedTutorial;
}

void TutorialLevel1::OnDestroy() {
    DemoChainTutorial::OnDestroy();
    // The time scale outlives the scene, which may be left while a lesson holds the battle still.
    PauseGame(false);
}

Routine TutorialLevel1::Announce(std::string_view message, std::vector<UnitID> units) {
    std::vector<int> featureIDs;
    featureIDs.reserve(units.size());
    // The panel takes unit indices, not UnitID values.
    for (const UnitID unit : units) featureIDs.push_back(static_cast<int>(UnitIndex(unit)));
    const Ref<UnlockFeaturePanel> notice =
        UIManager::Instance()->OpenPanel(GameUIPanel::UnlockFeature).As<UnlockFeaturePanel>();
    notice->ShowFeatures(message, featureIDs);
    // The reference turns empty once the notice has been destroyed.
    co_await Until([notice] { return !notice; });
}

void TutorialLevel1::TakeCharge() {
    AllowCancelling(false);
    // HandBack does not lift this limit.
    GameManager::Instance()->npcPopulation.SetLimit(computerArmyLimit);
    // Creating the coach blocks input, so whatever the player must press without its help comes
    // before TakeCharge.
    coach.emplace(*this);
}

void TutorialLevel1::HandBack() {
    AllowCancelling(true);
    cameraScrollerGO->SetActive(true);
    // Needs the coach, so TakeCharge must have run.
    coach->Unblock();
}

void TutorialLevel1::AllowCancelling(bool allowed) {
    cancelSwordBttn->face->takesPresses = allowed;
    cancelArcherBttn->face->takesPresses = allowed;
}

void TutorialLevel1::RecordPass() { UserData::SetPassedTut(GameData::PlayingLevel()); }

void TutorialLevel1::OnEndBattle(TeamID winner) {
    // A script that has run to its end has already recorded its pass.
    if (!IsPlaying()) return;
    StopTask(script);
    // The stopped script can no longer clear this itself.
    isWaiting = false;
    // A win counts as a pass even if lessons were left. After a loss the tutorial stays
    // unrecorded.
    if (winner == TeamID::PLAYER) RecordPass();
    // Levels 2 and 4 announce their units before TakeCharge, so there may be no coach yet.
    if (!coach) return;
    coach->Clear();
    // The script may have been stopped in a lesson that was holding the battle still.
    PauseGame(false);
    HandBack();
}
