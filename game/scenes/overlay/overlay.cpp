/*
 * Assembles the battle's overlay on its own canvas and wires it to the GameManager, the wallet and
 * the camera. AddOverlay creates the InGameUI and its animator, then the field controls, the
 * status bar and the tray. The play button starts the game through the manager, whose
 * StartBattleEvent reaches the ui, and the Begin and End triggers run the two poses. The poses
 * look objects up by name, so BattleCry, FieldControls and Tray must keep those names.
 */
#include "game/scenes/overlay/overlay.h"

#include <span>
#include <string>
#include <string_view>
#include <utility>

#include "engine/base/text.h"
#include "engine/ui/widget_group.h"
#include "game/battle/field/camera_rotation.h"
#include "game/battle/game_manager.h"
#include "game/battle/timers/battle_timer_ui.h"
#include "game/battle/wallets.h"
#include "game/data/game_data.h"
#include "game/scenes/kit/kit.h"
#include "game/scenes/kit/sounds.h"
#include "game/scenes/kit/transitions.h"
#include "game/scenes/overlay/command_tray.h"
#include "game/scenes/overlay/status_bar.h"
#include "game/scenes/pages/page_templates.h"
#include "game/screens/overlay/in_game_ui.h"
#include "game/screens/overlay/infor_ui_manager.h"
#include "game/screens/overlay/unlock_feature_panel.h"

namespace {

void PoseBegin(SceneObject& overlay, float progress) {
    SceneObject& cry = *overlay.FindChild("BattleCry");
    // The cry grows during the first quarter and fades during the last: a progress of 0.125 gives
    // the easing 0.5, and 0.875 gives an alpha of 0.5. At 1 it is switched off.
    cry.SetActive(progress < 1);
    cry.SetLocalScale(Vec3(Eased(Ease::BackOut, ClampToUnit(progress * 4))));
    cry.Get<Label>().SetAlpha(ClampToUnit((1 - progress) * 4));
}

/// Clears the view for the winners' cheering.
void PoseEnd(SceneObject& overlay, float progress) {
    overlay.Get<WidgetGroup>().takesPresses = false;
    overlay.FindChild("FieldControls")->Get<WidgetGroup>().alpha = 1 - progress;
    // QuadIn squares the progress, so half way the tray has sunk by 0.25 * 520 = 130, and at the
    // end by 520, well past its own height of 400.
    const float drop = Eased(Ease::QuadIn, progress) * TrayHeight * 1.3f;
    Rectangle::Of(*overlay.FindChild("Tray")).SetAnchoredPosition({0, -drop});
}

Animator& AddOverlayClips(SceneObject& overlay) {
    // PoseEnd fetches this group to stop presses, so the overlay must have it before the End clip
    // plays.
    overlay.Add<WidgetGroup>();
    auto& animator = overlay.Add<Animator>(AnimationGraph::Make({
        {.clip = {"waiting"}},
        {.clip = {"begin", 1, false, PoseBegin}, .triggers = {"Begin"}},
        {.clip = {"end", 0.5f, false, PoseEnd}, .triggers = {"End"}},
    }));
    animator.realTime = true;
    return animator;
}

/// Hidden at first. Its dark plate shares the label's object, so the two come and go together.
Label& AddWarning(Under parent, std::string name, const RectPlacement& placement,
                  std::string_view text, float size) {
    SceneObject& object =
        Kit::Decor(parent, std::move(name), placement, "kit/rounded", Palette::Veil).Object();
    object.SetActive(false);
    auto& label = object.Add<Label>();
    label.format = {.size = size, .wrap = false};
    label.SetText(text);
    return label;
}

void AddWarnings(Under field, InGameUI& ui) {
    ui.fromHintColor = Colors::White;
    ui.toHintColor = Palette::Ember;
    ui.hintText = AddWarning(field, "GoldHint",
                             Place::Against(Anchor::Bottom, {0, TrayHeight + 20}, {540, 84}),
                             "Not enough gold!", 52);
    ui.rushStateText = AddWarning(
        field, "RushWarning", Place::Against(Anchor::Top, {0, -StatusBarHeight - 14}, {620, 150}),
        "RUSH TIME!\n<size=55%>Houses work twice as fast</size>", 72);
    // Hidden until PoseBegin switches it on, which also sets its scale and alpha.
    Kit::Caption(field, "BattleCry", Place::Centred({900, 240}, {0, 120}), "FIGHT!", 190,
                 Palette::Gold)
        .Object()
        .SetActive(false);

    UserResourceManager& wallet = *UserResourceManager::Instance();
    wallet.GoldNotice.Bind(ui, &InGameUI::OnGoldNotice);
    // All three refusals make the same sound, but only the one for gold is also bound to the ui,
    // which has a hint for it.
    for (Event<>* refusal : {&wallet.GoldNotice, &wallet.PopulationNotice, &wallet.MinerNotice}) {
        Kit::BindSound(*refusal, "denied", 1);
    }
}

void AddViewSlider(Under field, InGameUI& ui, CameraRotation& view) {
    Slider& slider =
        AddSlider(field, "ViewSlider", Place::At(Anchor::Right, {-58, 150}, {130, 380}),
                  {.track = "kit/slider_track_vertical",
                   .knob = "kit/slider_knob",
                   .thickness = 40,
                   .knobSize = Vec2(88),
                   .vertical = true});
    AddIcon(*slider.knob, "Icon", Place::Fill({17, 14, 17, 20}), "icons/camera");
    slider.changed.Bind(view, &CameraRotation::OnChangeValue);
    ui.viewSlider = slider;
}

void AddRespawnOffer(Under field, InGameUI& ui) {
    Button& offer = Kit::PlainButton(
        field, "Respawn", Place::At(Anchor::Left, {115, 60}, {190, 200}), "kit/button_gold");
    Kit::Pulse(AddIcon(offer, "Hero", Place::Centred(Vec2(110), {0, 32}), "icons/hero").Object(),
               0.12f);
    AddIcon(offer, "Video", Place::At(Anchor::TopRight, {-8, -8}, Vec2(76)), "icons/video");
    Kit::Caption(offer, "Caption", Place::BottomBand(50, 28, 14), "REVIVE", 38);
    offer.clicked.Bind(ui, &InGameUI::OnSpawnHeroButton);
    // Hidden until it is switched on through respawnHeroBtnGO.
    offer.Object().SetActive(false);
    ui.respawnHeroBtnGO = offer.Object();
}

void AddPlayControl(Under field, GameManager& manager) {
    Rectangle& lobby = AddRectangle(field, "Lobby", Place::Centred({640, 340}, {0, 130}));
    Kit::Ribbon(lobby, Place::TopBand(170), "kit/ribbon_blue",
                "LEVEL " + ToText(GameData::PlayingLevel()));
    Button& play = Kit::TextButton(lobby, "Play", Place::Against(Anchor::Bottom, {}, {440, 170}),
                                   "START", Kit::Hue::Green, "icons/play");
    // The press hides the whole lobby, ribbon included, and starts the game. The manager gets that
    // same object as playButtonGO, so switching it affects the title as well as the button.
    play.clicked.Bind(lobby.Object(), &SceneObject::SetActive, false);
    play.clicked.Bind(manager, &GameManager::StartGame);
    manager.playButtonGO = lobby.Object();
}

void ShowUnlockNotice(std::string_view message, std::span<const int> ids) {
    // The page is opened first because the panel that takes the message is found on its object.
    const Ref<Page> page = UIManager::Instance()->OpenPanel(GameUIPanel::UnlockFeature);
    page->Object().Get<UnlockFeaturePanel>().ShowFeatures(message, ids);
}

}  // namespace

InGameUI& AddOverlay(GameManager& manager, SelectableSwitcher& switcher, CameraRotation& view) {
    SceneObject& overlay = CreateCanvas("Overlay", CanvasOrder::Scene).Object();
    auto& ui = overlay.Add<InGameUI>();
    ui.ingameUIAnimator = AddOverlayClips(overlay);

    SceneObject& field = AddRectangle(overlay, "FieldControls", Place::Fill()).Object();
    // PoseEnd fades this group as a whole, so a control that should vanish at the end of the
    // battle belongs under this object.
    field.Add<WidgetGroup>();
    AddViewSlider(field, ui, view);
    AddRespawnOffer(field, ui);
    AddPlayControl(field, manager);
    AddWarnings(field, ui);

    AddStatusBar(overlay, ui);
    ui.inforUIManager = AddCommandTray(overlay, manager, switcher);

    // Takes what the ui holds at this moment, so it has to stay below the calls that fill the ui.
    manager.battleTimer = ui.battleTimer;
    manager.StartBattleEvent.Bind(ui, &InGameUI::OnAttackButton);
    manager.UnlockNoticeEvent.Bind(ShowUnlockNotice);
    return ui;
}
