/*
 * Connects the home page's buttons when it starts and puts the champion on its stand. Settings and
 * the daily gift open as panels through the UI manager.
 */
#include "game/screens/home/home_page.h"

#include "engine/base/log.h"
#include "engine/storage/preferences.h"
#include "game/data/game_data.h"
#include "game/screens/menu/model_stand.h"
#include "game/screens/ui_manager.h"

void HomePage::OnStart() {
    UIManager::AddClickEvent(*m_ButtonSetting, [this] { OnSettingButton(); });
    UIManager::AddClickEvent(*m_ButtonDailyLogin, [this] { OnDailyLoginButton(); });
    UIManager::AddClickEvent(*m_ButtonWorldMap, [this] { OnWorldMapButton(); });
    // Drawn once at the start; a hero chosen later appears only when ShowChampion is called again.
    ShowChampion();
}

void HomePage::ShowChampion() {
    const UnitID hero = UserData::SelectedHeroId();
    championStand->Show(hero == UnitID::NONE ? UnitID::MELEE_1 : hero, 0);
}

void HomePage::OnSettingButton() { UIManager::Instance()->OpenPanel(GameUIPanel::Setting); }

void HomePage::OnDailyLoginButton() { UIManager::Instance()->OpenPanel(GameUIPanel::DailyGift); }

void HomePage::RemoveAllKey() {
    Log::Info("Remove all key");
    Preferences::Clear();
}
