/*
 * Connects the battle's events to the overlay. The first OnEnable subscribes to the game manager,
 * the timer and both wallets, whose events then update the counters and start the warnings. The
 * camera angle is read from the save on start and written back on disable and on app pause. When
 * the battle ends, ShowResult waits, then opens the result page unless a scene is loading.
 */
#include "game/screens/overlay/in_game_ui.h"

#include <array>
#include <utility>

#include <fmt/format.h>

#include "engine/motion/animator.h"
#include "engine/ui/label.h"
#include "engine/ui/slider.h"
#include "engine/ui/tweens.h"
#include "framework/ui/audio/audio_manager.h"
#include "game/battle/game_manager.h"
#include "game/battle/timers/battle_timer_ui.h"
#include "game/battle/wallets.h"
#include "game/data/services/ad_mediation_manager.h"
#include "game/data/services/analytics_names.h"
#include "game/data/user_data.h"
#include "game/screens/overlay/infor_hero_ui.h"
#include "game/screens/overlay/infor_ui_manager.h"
#include "game/screens/ui_manager.h"

namespace {

constexpr float ResultDelay = 3;
constexpr float RushWarningPeriod = 20;

void ShowCount(Label& label, int total, int limit) {
    // The longest text is two 32-bit minimums and a slash, 11 + 1 + 11 = 23 characters, so 24 is
    // enough without a bounds check. The text is passed by its ends and needs no terminator.
    std::array<char, 24> text;
    label.SetText({text.data(), fmt::format_to(text.data(), "{}/{}", total, limit)});
}

}  // namespace

void InGameUI::OnEnable() {
    // The component can be enabled more than once, and OnDisable leaves the listeners in place.
    // The flag keeps a second enable from adding them again, which would run each handler twice.
    if (!std::exchange(isListening, true)) Listen();
    AdMediationManager& ads = *AdMediationManager::Instance();
    // The interstitial is requested now, so that it has the length of the battle to load.
    if (!ads.HasInterstitial()) ads.LoadInterstitialAd();
}

void InGameUI::Listen() {
    GameManager& manager = *GameManager::Instance();
    manager.EndBattleEvent.Add(this, &InGameUI::OnEndBattle);
    manager.HeroJustDieEvent.Add(this, &InGameUI::OnHeroDie);
    battleTimer->RushTimeEvent.Add(this, &InGameUI::OnRushTime);

    manager.PlayerPopulationChangeEvent.Add(this, &InGameUI::ShowPlayerPopulation);
    manager.PlayerMinerChangeEvent.Add(this, &InGameUI::ShowPlayerMiner);
    manager.NPCPopulationChangeEvent.Add(this, &InGameUI::ShowNPCPopulation);
    manager.NPCMinerChangeEvent.Add(this, &InGameUI::ShowNPCMiner);

    // The computer's wallet is filled at its creation, which may have come first.
    NPCResourceManager& computer = *NPCResourceManager::Instance();
    computer.GoldChangeEvent.Add(this, &InGameUI::UpdateNPCGold);
    UpdateNPCGold(computer.Gold());

    UserResourceManager& wallet = *UserResourceManager::Instance();
    wallet.GoldChangeEvent.Add(this, &InGameUI::UpdatePlayerGold);
    wallet.PopulationNotice.Add(this, &InGameUI::OnPopulationNotice);
    wallet.MinerNotice.Add(this, &InGameUI::OnMinerNotice);
}

void InGameUI::OnDisable() {
    StoreView();
    // Stops the rush warning, which would otherwise go on repeating.
    CancelCalls();
}

void InGameUI::UpdatePlayerGold(int gold) { godTxt->SetNumber(gold); }
void InGameUI::UpdateNPCGold(int gold) { npcGoldTxt->SetNumber(gold); }

void InGameUI::ShowPlayerPopulation(int total, int limit) {
    ShowCount(*playerPopulationTxt, total, limit);
}

void InGameUI::ShowNPCPopulation(int total, int limit) {
    ShowCount(*npcPopulationTxt, total, limit);
}

void InGameUI::ShowPlayerMiner(int total, int limit) { ShowCount(*playerMinerTxt, total, limit); }
void InGameUI::ShowNPCMiner(int total, int limit) { ShowCount(*npcMinerTxt, total, limit); }

void InGameUI::OnPauseButton() { UIManager::Instance()->OpenPanel(GameUIPanel::Pause); }
void InGameUI::OnNextButton() { UIManager::Instance()->LoadScene(SceneID::LOBBY_SCENE); }
void InGameUI::OnAttackButton() { ingameUIAnimator->Trigger("Begin"); }

void InGameUI::OnGoldNotice() {
    goldAnim->Trigger("highlight");
    Flash(*hintText, hintTween, 2);
}

void InGameUI::OnPopulationNotice() { populationAnim->Trigger("highlight"); }
void InGameUI::OnMinerNotice() { minerAnim->Trigger("highlight"); }

void InGameUI::OnRushTime() {
    // The first warning comes at once, and the next ones 20 seconds apart.
    CallEvery(0, RushWarningPeriod, [this] { Flash(*rushStateText, rushTween, 5); });
}

void InGameUI::Flash(Label& text, Tween& flash, int times) {
    text.Object().SetActive(true);
    text.color = fromHintColor;
    // The label's earlier flash must end before a new one starts, or two tweens would write the
    // same colour. That is why each label has its own Tween member.
    flash.Kill();
    // The label is captured by reference and has to outlive the tween. The resting colour is
    // copied and put back at the end, so the label does not keep whatever colour the last pass
    // left.
    flash = ColorTo(text, toHintColor, 1).Times(times).WhenDone([&text, rest = fromHintColor] {
        text.color = rest;
        text.Object().SetActive(false);
    });
}

void InGameUI::InitGameView() {
    viewSliderValue = UserData::CameraAngle();
    InitView(viewSliderValue);
}

void InGameUI::InitView(float value) {
    viewSlider->SetValueQuietly(value);
    // The quiet set tells nobody, so the event is raised by hand, even for an unchanged value. It
    // carries the slider's own value rather than the argument, so listeners and slider agree.
    viewSlider->changed.Raise(viewSlider->Value());
}

void InGameUI::StoreView() const {
    // This runs on disable and on app pause, when the slider reference may be empty; the saved
    // angle then stays as it was.
    if (viewSlider) UserData::SetCameraAngle(viewSlider->Value());
}

void InGameUI::OnHeroDie() {
    // The respawn is paid for with a video, so it is offered only when one is available. The
    // hero's details are hidden either way.
    if (AdMediationManager::Instance()->IsVideoRewardAvailable()) respawnHeroBtnGO->SetActive(true);
    inforUIManager->inforHero->Hide();
}

void InGameUI::OnSpawnHeroButton() {
    AdMediationManager& ads = *AdMediationManager::Instance();
    // A video that gave no reward leaves its listener behind, and the next reward would then spawn
    // two heroes. Clearing the event first prevents that, but it also drops listeners that others
    // have added.
    ads.ReceiveRewardVideoEvent.RemoveAll();
    ads.ReceiveRewardVideoEvent.Add(this, [] { GameManager::Instance()->SpawnPlayerHero(); });
    // Hidden before the video starts, so one offer cannot be taken twice.
    respawnHeroBtnGO->SetActive(false);
    ads.ShowVideoReward(AnalyticsEventKey::spawn_hero_rewarded);
}

void InGameUI::OnEndBattle(TeamID winner) {
    ingameUIAnimator->Trigger("End");
    // The cast relies on the first two results having the same values as the teams, so reordering
    // either enum would swap victory and defeat.
    StartRoutine(ShowResult(static_cast<BattleResult>(winner), ResultDelay));
}

Routine InGameUI::ShowResult(BattleResult result, float delay) {
    co_await Seconds(delay);
    // Another level may have been chosen on the map meanwhile, and the page would pay for that one.
    if (UIManager::Instance()->IsLoading()) co_return;

    // Anything but a win, EVEN included, plays the defeat sound and opens the defeat page.
    const bool won = result == BattleResult::WIN;
    Utilities::Components::AudioManager::TryPlaySFX(won ? victorySound : defeatSound, 1);
    UIManager::Instance()->OpenPanel(won ? GameUIPanel::Victory : GameUIPanel::Defeat);
}
