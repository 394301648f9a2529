/*
 * Builds the strip at the bottom of the battle's overlay: the stance button, a hint for when
 * nothing is selected, and the panels of the hero and the player's houses. AddCommandTray hands
 * the same SelectableSwitcher to the monitor, the panel manager and the hint, so they all follow
 * one selection. The widgets are written into the team controller and the InforUIManager. The
 * manager's team and house controls are dereferenced on the way, so they must be set before this
 * runs.
 */
#include "game/scenes/overlay/command_tray.h"

#include "engine/base/error.h"
#include "engine/render/picture.h"
#include "game/battle/game_manager.h"
#include "game/battle/houses/house.h"
#include "game/battle/houses/house_controls.h"
#include "game/battle/teams/team_controller.h"
#include "game/battle/timers/process_bar_ui.h"
#include "game/scenes/kit/kit.h"
#include "game/scenes/overlay/hero_panel.h"
#include "game/scenes/overlay/house_panel.h"
#include "game/scenes/overlay/panel_pieces.h"
#include "game/screens/effects/flourishes.h"
#include "game/screens/overlay/attack_defend_state.h"
#include "game/screens/overlay/hero_monitor_panel.h"
#include "game/screens/overlay/infor_hero_ui.h"
#include "game/screens/overlay/infor_ui_manager.h"
#include "game/screens/overlay/selectable_switcher.h"

namespace {

void AddStanceCountdown(Under parent, const RectPlacement& placement, Button& stance) {
    Button& cover = AddButton(parent, "StanceCountdown", placement, {}, Colors::Clear);
    // The cover is clear and lies at the same placement as the stance button, so a refused press
    // is shown on that button instead, and the cover keeps its size when pressed.
    cover.pressedScale = 1;
    cover.clicked.Bind([button = Ref(stance)] { Flourish::Refuse(button->Object()); });
    auto& countdown = cover.Object().Add<AttackDefendState>();
    countdown.cover = cover.face;
    countdown.bar = cover.Object().Add<ProcessBarUI>();
    countdown.bar->fill = Panel::Shutter(cover, Place::Fill({4, 4, 4, 10}));

    // The countdown only runs during the battle; before it, it would lock the button.
    stance.clicked.Bind([countdown = Ref(countdown)] {
        if (!GameManager::Instance()->IsInLobby()) countdown->OnStartCountdown();
    });
}

void AddStance(Under tray, TeamController& team) {
    const auto place = Place::At(Anchor::Bottom, {404, Panel::RowY}, {212, Panel::CardSize.y});
    // Entry 0 of both pairs is defence and entry 1 is attack. The button, icon and caption made
    // below start as defence to agree with entry 0.
    team.attack_defence = {Picture::Load("icons/defence"), Picture::Load("icons/attack")};
    team.attack_defenceBG = {Picture::Load("kit/button_blue"), Picture::Load("kit/button_red")};

    Kit::Caption(tray, "StanceTitle", Place::At(Anchor::Bottom, {404, Panel::TitleY}, {212, 56}),
                 "ORDERS", 36, Palette::Muted);
    Button& stance = AddButton(tray, "Stance", place, "kit/button_blue");
    team.m_AttackDefenceBG = stance.Object().Get<Image>();
    team.m_AttackDefence =
        AddIcon(stance, "Icon", Place::Centred(Vec2(140), {0, 34}), "icons/defence");
    team.m_NameState =
        Kit::Caption(stance, "Caption", Place::BottomBand(56, 32, 14), "DEFENCE", 40);
    stance.clicked.Bind(team, &TeamController::ChangeTeamState);
    AddStanceCountdown(tray, place, stance);
}

void AddSelectionHint(Under tray, SelectableSwitcher& switcher) {
    Image& well = Kit::Decor(Panel::Root(tray, "NoSelection"), "Well", Place::Fill({0, 56, 0, 24}),
                             "kit/inset");
    AddIcon(well, "Hand", Place::At(Anchor::Left, {130, 0}, {130, 156}), "kit/hand");
    Kit::Prose(well, "Text", Place::Fill({230, 20, 30, 20}),
               "Tap one of your houses to train units there.", 46, Colors::White, TextAlign::Left);

    // The events switch the whole NoSelection root and not just the inset well. It starts active,
    // in step with the hero and house panels, which start hidden.
    SceneObject& hint = *well.Object().Parent();
    switcher.OnSelectEvent.Bind(hint, &SceneObject::SetActive, false);
    switcher.OnDeselectEvent.Bind(hint, &SceneObject::SetActive, true);
}

}  // namespace

InforUIManager& AddCommandTray(Under overlay, GameManager& manager, SelectableSwitcher& switcher) {
    Image& tray = AddImage(overlay, "Tray", Place::BottomBand(TrayHeight), "kit/tray");
    tray.Object().Add<HeroMonitorPanel>().selectableSwitcher = switcher;
    auto& panels = tray.Object().Add<InforUIManager>();
    panels.selectableSwitcher = switcher;

    AddStance(tray, *manager.playerTeamControl);
    AddSelectionHint(tray, switcher);
    panels.inforHero = AddHeroPanel(tray);
    for (const Ref<House>& house : manager.playerHouseControl->houses) {
        // There is one entry a role, so a second house with the same role would replace the first
        // one's panel here.
        At(panels.inforHouses, house->houseRole) = AddHousePanel(tray, *house);
    }
    return panels;
}
