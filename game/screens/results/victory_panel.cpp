/*
 * Adds to the shared result page what a victory needs: it logs the win, spins the reels and offers
 * the next level. Going on is a replay with the playing level raised by one.
 */
#include "game/screens/results/victory_panel.h"

#include "engine/base/text.h"
#include "game/battle/game_manager.h"
#include "game/data/game_constant.h"
#include "game/data/game_data.h"
#include "game/data/services/analytics_manager.h"
#include "game/data/services/analytics_names.h"
#include "game/screens/results/spin_manager.h"
#include "game/screens/ui_manager.h"

namespace Key = AnalyticsEventKey;

VictoryPanel::VictoryPanel() : ResultPanel(Key::victory_rewarded) {}

void VictoryPanel::OnNextButton() {
    // The replay ignores a second press by itself, but the level would already have been raised
    // again.
    if (IsHiding()) return;
    const int level = GameData::PlayingLevel();
    // The last level has no successor, so the notice opens and the playing level stays as it is.
    if (level >= GameConstant::MaxLevel) {
        UIManager::Instance()->OpenPanel(GameUIPanel::Notice);
        return;
    }
    // Raised before the replay loads the scene: after level 4, the scene is loaded with 5.
    GameData::SetPlayingLevel(level + 1);
    OnReplayButton();
}

void VictoryPanel::OnStart() {
    UIManager::AddClickEvent(*m_ButtonNext, [this] { OnNextButton(); });
    ResultPanel::OnStart();
}

void VictoryPanel::RecordResult(int level) {
    AnalyticsManager& analytics = *AnalyticsManager::Instance();
    analytics.LogEvent(AnalyticsEventName::g_gamePlayed_win, Key::level, ToText(level));
    analytics.LogEvent(AnalyticsEventName::level_complete,
                       {{Key::level, ToText(level)},
                        {Key::timeplayed, ToText(GameManager::Instance()->TimeResult())}});
}

// The base calls this on the first show alone, so showing the page again does not draw and pay new
// prizes.
void VictoryPanel::OnResultShown() {
    times = spinTimes;
    spinner->Spin();
}
