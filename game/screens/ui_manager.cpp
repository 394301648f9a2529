/*
 * Keeps a cache of pages by screen and shows one at a time, hiding the current page before the
 * next is looked up. A page is copied from its template on first request and placed under the
 * registered canvas. A scene change runs as a routine: it leaves the battle, runs the caller's
 * preparation, opens the loading page, then waits with the clock held until the load is done. For
 * the battle scene, that preparation fills both teams' unit rows.
 */
#include "game/screens/ui_manager.h"

#include <algorithm>
#include <utility>

#include "engine/base/log.h"
#include "engine/scene/clock.h"
#include "engine/scene/scenes.h"
#include "engine/storage/save_store.h"
#include "engine/ui/button.h"
#include "game/battle/battle_report.h"
#include "game/battle/game_manager.h"
#include "game/data/game_constant.h"
#include "game/data/game_data.h"

void UIManager::OnEnable() {
    if (!UserData::HasPassTut(1)) OnLoadGamePlayScene();
}

void UIManager::OnStart() {
    // Progress already saved is kept; a save without the key starts at level 1.
    if (!SaveStore::Main().Has(GameConstant::MAX_UNLOCKED_LEVEL)) UserData::SetMaxUnlockedLevel(1);
}

Ref<Page> UIManager::OpenPanel(GameUIPanel panel) {
    ClosePanel();
    const Ref<Page> page = GetPage(panel);
    if (!page) return nullptr;
    currentPage = page;
    page->Object().MoveToLast();
    page->OnShow();
    return page;
}

void UIManager::ClosePanel() {
    // Cleared first, since a page that hides at once may open the next from its callback.
    if (const Ref<Page> page = std::exchange(currentPage, nullptr)) page->OnHide();
}

Ref<Page> UIManager::GetPage(GameUIPanel panel) {
    // The reference points into the map, so assigning the copy below fills the cache. After a
    // failed search the entry stays empty, and the next request searches and logs again.
    Ref<Page>& page = pages[panel];
    if (page) return page;
    const auto record = std::ranges::find(m_UIPanels, panel, &UIPanel::gameUI);
    if (record == m_UIPanels.end()) {
        Log::Error("cant instantiate panel");
        return nullptr;
    }
    page = Copy(record->pageTemplate(), &PageCanvas());
    return page;
}

SceneObject& UIManager::PageCanvas() {
    if (!canvas) canvas = Copy(*m_UICanvasTemplate);
    return *canvas;
}

void UIManager::CollectPage() {
    for (const Page* page : SceneObject::FindAllAnywhere<Page>()) GetPage(page->GameUI);
}

void UIManager::BlockRaycast(bool block) {
    if (!blocker) blocker = Copy(*m_blockRaycastGO);
    blocker->SetActive(block);
}

void UIManager::AddClickEvent(Button& button, Action callback) {
    if (callback) button.clicked.Add(std::move(callback));
}

void UIManager::LoadScene(SceneID sceneID, Action preCallback, Action subCallback) {
    if (IsLoading()) return;
    loading = StartRoutine(IEAsyncLoad(sceneID, std::move(preCallback), std::move(subCallback)));
}

void UIManager::OnLoadGamePlayScene() { LoadScene(SceneID::BATTLE_SCENE, PreSetBattleData); }

void UIManager::OnLoadMainMenuScene() { LoadScene(SceneID::LOBBY_SCENE); }

// The callbacks are taken by value, so the routine's own frame keeps them alive across the wait.
Routine UIManager::IEAsyncLoad(SceneID sceneID, Action preCallback, Action subCallback) {
    if (const Ref<GameManager> battle = GameManager::Instance()) battle->Leave();
    if (preCallback) preCallback();
    OpenPanel(GameUIPanel::Loading);
    const auto load = Scenes::BeginLoad(static_cast<int>(sceneID));

    // The old scene stands still behind the loading page.
    Clock::Hold();
    // `load` lives in the routine's frame, so the captured reference stays valid while the routine
    // is suspended.
    co_await Until([&load] { return load->done; });
    Clock::Release();
    if (subCallback) subCallback();
}

void UIManager::FillBattleUnits() {
    GameData& data = GameData::Current();
    LevelData& level = data.PlayingLevelData();
    // Only the chosen hero gets a row, so a level's own hero gives way to it too.
    if (UserData::CanUseHero() || level.playerHeroId != UnitID::NONE) {
        // Written through the reference, so the level data itself changes, and before the unit
        // rows below are filled.
        level.playerHeroId = UserData::SelectedHeroId();
    }
    data.battleGameData.SetPlayerUnitData(data.userData, data.talentTreeData);
    data.battleGameData.SetEnemyUnitData(level, data.talentTreeData);
}

void UIManager::PreSetBattleData() {
    FillBattleUnits();
    BattleReport::BattleStarted(GameData::PlayingLevel());
    UserData::IncreaseLevelPlayTimes(GameData::PlayingLevel());
}
