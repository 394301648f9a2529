#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "game/data/identifiers.h"
#include "game/screens/tutorial/coach.h"

class InGameUI;
class NewNPC;

/// The tutorial of the battle scene, which plays the script of level 1, 2 or 4 and then records
/// that level's tutorial as passed. It never stops: the manager holds it until the scene is left.
class TutorialLevel1 : public Zentha::Demo::DemoChainTutorial {
public:
    // The controls and places that the scripts point at.
    Ref<Rectangle> trainFarmerButtonRT;
    Ref<SceneObject> centerHouseGO;
    Ref<Rectangle> trainingMeeleButtonRT;
    Ref<Rectangle> trainingMeele2ButtonRT;
    Ref<Rectangle> trainingArcherButtonRT;
    Ref<Rectangle> trainingArcher2ButtonRT;
    Ref<Rectangle> trainingCenterButtonRT;  ///< The upgrade button.
    Ref<SceneObject> trainingMeeleGO;
    Ref<SceneObject> trainingArcherGO;
    Ref<SceneObject> trainningCenterGO;
    Ref<SceneObject> heroPointGO;
    Ref<SceneObject> enemyFieldGO;
    Ref<Rectangle> attackDefendTF;

    Ref<NewNPC> npc;

    // Kept from the player while a script plays.
    Ref<Button> cancelSwordBttn;
    Ref<Button> cancelArcherBttn;
    Ref<SceneObject> cameraScrollerGO;

    /// The overlay's own advice, which would compete with the first guides.
    Ref<SceneObject> selectionHintGO;

    Ref<InGameUI> inGameUI;
    int maxPlayerCitizen = 3;  ///< The miners that level 1 waits for.

    void Start() override;
    Routine IEProcess() override;

    /// Whether a script is under way.
    bool IsPlaying() const { return IsTaskRunning(script); }

private:
    void OnCreate() override;
    void OnDestroy() override;

    // The scripts, in tutorial_scripts.cpp.
    Routine IETutorial1();
    Routine IETutorial2();
    Routine IETutorial3();
    Routine TeachMining();
    Routine TeachTraining();
    Routine TeachStances();
    Routine TeachUpgrading();
    Routine TeachNewUnits();

    /// Opens the unlock notice and waits until it has been closed.
    static Routine Announce(std::string_view message, std::vector<UnitID> units);

    /// Takes the battle out of the player's hands, and keeps the computer's army small.
    void TakeCharge();
    void HandBack();
    void AllowCancelling(bool allowed);
    static void RecordPass();

    void OnEndBattle(TeamID winner);

    std::optional<Coach> coach;
    TaskId script{};
};
