/*
 * Runs the page that follows a battle. The first show records the result, offers the video, lets
 * the derived page react and fills in the score, while every show renews the video listener. The
 * menu and replay buttons leave through `LeaveBattle`, which cleans the room and hides the page
 * with the scene change as its follow-up. Once the page is hiding, further ways out are ignored.
 */
#include "game/screens/results/result_panel.h"

#include <utility>

#include <fmt/format.h>

#include "game/battle/game_manager.h"
#include "game/data/game_data.h"
#include "game/data/services/ad_mediation_manager.h"
#include "game/data/services/analytics_manager.h"
#include "game/data/services/analytics_names.h"
#include "game/screens/map/rate_ui_element.h"
#include "game/screens/results/spin_manager.h"
#include "game/screens/ui_manager.h"

namespace Key = AnalyticsEventKey;

void ResultPanel::OnShow() {
    Page::OnShow();
    // One battle is recorded and paid once, however often its page is asked for.
    if (!std::exchange(wasShown, true)) {
        RecordResult(GameData::PlayingLevel());
        CallAfter(MenuDelay, [this] { m_ButtonMenu->Object().SetActive(true); });
        OfferVideo();
        OnResultShown();
        ShowScore(GameData::PlayingLevel());
    }
    auto& videoWatched = AdMediationManager::Instance()->ReceiveRewardVideoEvent;
    // Leaves this page as the one listener, even if it is shown again or another page had
    // subscribed.
    videoWatched.RemoveAll();
    videoWatched.Add(this, &ResultPanel::GrantBonus);
}

void ResultPanel::OnHide() {
    // A second call would otherwise show a second interstitial.
    if (IsHiding()) return;
    AdMediationManager& ads = *AdMediationManager::Instance();
    ads.ReceiveRewardVideoEvent.RemoveOwnedBy(this);
    Page::OnHide();
    ads.ShowInterstitialAd();
}

void ResultPanel::OnMenuButton() {
    LeaveBattle([] { UIManager::Instance()->OnLoadMainMenuScene(); });
}

void ResultPanel::OnReplayButton() {
    LeaveBattle([] { UIManager::Instance()->OnLoadGamePlayScene(); });
}

void ResultPanel::ShowVideoReward() {
    if (IsHiding()) return;
    AdMediationManager::Instance()->ShowVideoReward(videoPlacement);
    spinButton->Object().SetActive(false);
    AnalyticsManager::Instance()->LogEvent(AnalyticsEventName::i_ads_reward_click, Key::sourceID,
                                           Key::GOLD);
}

void ResultPanel::OnStart() {
    UIManager::AddClickEvent(*m_ButtonMenu, [this] { OnMenuButton(); });
    UIManager::AddClickEvent(*m_ButtonReplay, [this] { OnReplayButton(); });
}

void ResultPanel::OfferVideo() {
    // Without a ready video the button keeps the inactive state it starts in.
    if (!AdMediationManager::Instance()->IsVideoRewardAvailable()) return;
    spinButton->Object().SetActive(true);
    AnalyticsManager::Instance()->LogEvent(AnalyticsEventName::CurrencyChanged_earn, Key::type,
                                           Key::GOLD);
}

void ResultPanel::ShowScore(int level) {
    const GameManager& battle = *GameManager::Instance();
    const int seconds = battle.TimeResult();
    levelTxt->SetText(fmt::format("LEVEL {}", level));
    // Whole minutes and the seconds left over: 754 seconds read as 12:34.
    timeResultTxt->SetText(fmt::format("{}:{}", seconds / 60, seconds % 60));
    stars->RateIt(battle.HouseDestroy());
    killTxt->SetNumber(battle.Killed());
}

void ResultPanel::GrantBonus() {
    // Unsubscribed first, so that a later video does not pay through this page again.
    AdMediationManager::Instance()->ReceiveRewardVideoEvent.RemoveOwnedBy(this);
    // This changes the labels alone. `GoldWon` still gives the single amount, which the spin has
    // already paid, so adding it once more matches the doubled label: 50 then and 50 now for an
    // item that reads x100.
    spinner->slotMachine_1->XResult(2);
    GameData::Current().userData.AddGold(spinner->GoldWon());
    coinEffectGO->SetActive(true);
}

void ResultPanel::LeaveBattle(std::function<void()> loadScene) {
    // `HideThen` makes the same check, but only after the room would have been cleaned a second
    // time.
    if (IsHiding()) return;
    GameManager::Instance()->CleanRoom();
    HideThen(std::move(loadScene));
}
