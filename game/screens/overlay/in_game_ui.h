#pragma once

#include <string>

#include "engine/base/color.h"
#include "engine/motion/tween.h"
#include "engine/scene/component.h"
#include "game/data/game_constant.h"
#include "game/screens/overlay/battle_result.h"

inline namespace engine {
class Animator;
class Label;
class Slider;
}  // namespace engine

class BattleTimerUI;
class InforUIManager;
class ResultUIPanel;

/// The battle's overlay: both teams' counters, the warnings, the view slider, the hero's respawn
/// offer, and the way to the pause and result pages.
class InGameUI : public Component {
public:
    Ref<Label> godTxt;
    Ref<Label> npcGoldTxt;
    Ref<Label> playerMinerTxt;
    Ref<Label> playerPopulationTxt;
    Ref<Label> npcPopulationTxt;
    Ref<Label> npcMinerTxt;
    Ref<ResultUIPanel> resultPanel;
    Ref<BattleTimerUI> battleTimer;
    Ref<Slider> viewSlider;
    Ref<Animator> goldAnim;  ///< These three answer the trigger "highlight".
    Ref<Animator> populationAnim;
    Ref<Animator> minerAnim;
    Ref<Animator> ingameUIAnimator;  ///< Answers "Begin" and "End".
    Ref<Label> hintText;
    Color fromHintColor;  ///< The hint and the rush warning flash from this colour to the next.
    Color toHintColor;
    Ref<Label> rushStateText;
    Ref<SceneObject> respawnHeroBtnGO;
    Ref<InforUIManager> inforUIManager;
    std::string victorySound = "Victory";
    std::string defeatSound = "Defeat";

    void UpdatePlayerGold(int gold);
    void UpdateNPCGold(int gold);
    void ShowPlayerPopulation(int total, int limit);
    void ShowNPCPopulation(int total, int limit);
    void ShowPlayerMiner(int total, int limit);
    void ShowNPCMiner(int total, int limit);

    void OnPauseButton();
    void OnNextButton();
    void OnAttackButton();

    /// Shows a video, whose reward is the player's hero.
    void OnSpawnHeroButton();

    void OnGoldNotice();
    void OnPopulationNotice();
    void OnMinerNotice();

    /// Takes the camera angle that was saved.
    void InitGameView();

    /// Moves the slider, and the camera even if the slider was there already.
    void InitView(float value);

    /// Opens the victory or the defeat page after a scaled delay.
    Routine ShowResult(BattleResult result, float delay);

private:
    void OnEnable() override;
    void OnStart() override { InitGameView(); }
    void OnDisable() override;
    void OnAppPause(bool /*paused*/) override { StoreView(); }

    void Listen();
    void OnEndBattle(TeamID winner);
    void OnHeroDie();
    void OnRushTime();
    void Flash(Label& text, Tween& flash, int times);
    void StoreView() const;

    float viewSliderValue = GameConstant::DEFAULT_CAMERA_ANGLE;
    bool isListening = false;
    Tween hintTween;
    Tween rushTween;
};
