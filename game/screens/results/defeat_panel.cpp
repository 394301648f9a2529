/*
 * Adds to the shared result page what a defeat needs: it spins the reels on start, and when the
 * base asks for a record it counts the failure and logs it.
 */
#include "game/screens/results/defeat_panel.h"

#include "engine/base/text.h"
#include "game/data/services/analytics_manager.h"
#include "game/data/services/analytics_names.h"
#include "game/data/user_data.h"
#include "game/screens/results/spin_manager.h"

namespace Key = AnalyticsEventKey;

DefeatPanel::DefeatPanel() : ResultPanel(Key::defeat_rewarded) {}

void DefeatPanel::OnStart() {
    ResultPanel::OnStart();
    spinner->Spin();
}

void DefeatPanel::RecordResult(int level) {
    // Counted before the events are logged, so that `failcount` is read with this defeat included.
    UserData::IncreaseFailTimes(level);
    AnalyticsManager& analytics = *AnalyticsManager::Instance();
    analytics.LogEvent(AnalyticsEventName::g_gamePlayed_lose, Key::level, ToText(level));
    analytics.LogEvent(
        AnalyticsEventName::level_complete,
        {{Key::level, ToText(level)}, {Key::failcount, ToText(UserData::GetFailTimes(level))}});
}
