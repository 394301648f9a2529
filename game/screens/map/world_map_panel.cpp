/*
 * Fills the level map from the save and sends the player back or into a battle. On start it loads
 * each unlocked level's record into its button, then hangs the marker on the highest one and
 * scrolls there. The play button uses the level GameData already holds, which need not be the
 * marked one.
 */
#include "game/screens/map/world_map_panel.h"

#include "engine/base/error.h"
#include "engine/base/text.h"
#include "engine/ui/label.h"
#include "engine/ui/scroll_view.h"
#include "game/data/game_data.h"
#include "game/screens/map/land_ui.h"
#include "game/screens/ui_manager.h"

namespace {

constexpr Vec2 MarkOffset{0, 85};

/// Before this level the map rests at its bottom.
constexpr int FirstScrolledLevel = 4;

/// Reaching this level shows the top of the map, where the last battle waits.
constexpr int SummitLevel = 17;

}  // namespace

void WorldMapPanel::OnStart() {
    m_ButtonBack->clicked.Add(this, &WorldMapPanel::OnBackButton);
    m_ButtonPlay->clicked.Add(this, &WorldMapPanel::OnPlayButton);
    playingLevelTxt->SetText("LEVEL " + ToText(GameData::PlayingLevel()));
    LoadPageData();
}

void WorldMapPanel::LoadPageData() {
    const int highest = UserData::MaxUnlockedLevel();
    for (int level = 1; level <= highest; ++level) {
        // Levels count from 1 and the list from 0, so the list needs at least as many buttons as
        // there are unlocked levels.
        LandUI& land = *At(landUIList, level - 1);
        const LandData record = UserData::GetLand(level);
        land.LoadLandData(record);
        land.Object().SetParent(&container->Object());
        land.Object().SetLocalScale(Vec3(1));
        if (record.id != highest) continue;
        MarkPlayingLevel(land.Object());
        // The button must already be in the container, because its scroll position is worked out
        // from its local position.
        FocusTo(ScrollPositionOf(level, land));
    }
}

float WorldMapPanel::ScrollPositionOf(int level, const LandUI& land) const {
    if (level < FirstScrolledLevel) return 0;
    if (level == SummitLevel) return 1;
    // With the container's pivot on its bottom edge, y is the height above the bottom: a button at
    // 600 in a container 2400 high gives 0.25.
    return land.Object().LocalPosition().y / container->Height();
}

void WorldMapPanel::MarkPlayingLevel(SceneObject& parent) {
    // The marker moves from button to button by changing parent, and its offset is then set
    // relative to the new one.
    lastPlayingLevelMarkTF->Object().SetParentKeepingLocal(&parent);
    lastPlayingLevelMarkTF->SetAnchoredPosition(MarkOffset);
}

void WorldMapPanel::FocusTo(float percent) { scrollRect->SetVerticalPosition(percent); }

void WorldMapPanel::OnBackButton() { UIManager::Instance()->ClosePanel(); }

void WorldMapPanel::OnPlayButton() {
    UIManager::Instance()->LoadScene(SceneID::BATTLE_SCENE, UIManager::FillBattleUnits);
}
