/*
 * Builds the home screen: the painting, the champion on its dais, the logo, two corner buttons and
 * the battle button. The widgets are added from back to front, so the backdrop has to come first.
 * HomePage receives the champion's stand and the three buttons, while their sounds, and the battle
 * button's way to the world map, are bound here.
 */
#include "game/scenes/menu/home_page.h"

#include <string>
#include <utility>

#include "game/scenes/kit/kit.h"
#include "game/scenes/kit/sounds.h"
#include "game/scenes/kit/transitions.h"
#include "game/scenes/menu/menu_bars.h"
#include "game/scenes/menu/menu_widgets.h"
#include "game/screens/home/home_page.h"
#include "game/screens/ui_manager.h"

namespace {

/// The middle of the painted dais, from the middle of the screen.
constexpr Vec2 Dais{0, -330};
constexpr float ChampionSize = 900;

Button& AddCornerButton(Under parent, std::string name, Vec2 corner, Vec2 offset,
                        std::string_view icon, std::string_view caption, Kit::Hue hue) {
    Button& button =
        Kit::RoundButton(parent, std::move(name), Place::At(corner, offset, Vec2(144)), icon, hue);
    Kit::Caption(button, "Caption", Place::At(Anchor::Bottom, {0, -12}, {190, 46}), caption, 34);
    Kit::BindSound(button.clicked, "page_open");
    return button;
}

ModelStand& AddChampion(Under parent) {
    Kit::Decor(parent, "Shadow", Place::Centred({330, 100}, Dais), "world/blob_shadow",
               Colors::White.WithAlpha(0.5f));
    // The model's floor lies PreviewFloor of the way up the picture, so the picture is raised
    // until that line meets the dais. With a floor at 0.2, for example, the middle would go up by
    // 900 * 0.3 = 270.
    const Vec2 middle = Dais + Vec2(0, ChampionSize * (0.5f - PreviewFloor));
    return AddPreview(parent, Place::Centred(Vec2(ChampionSize), middle), 0, Plinth::None).stand;
}

}  // namespace

HomePage& BuildHomePage(SceneObject& root) {
    auto& page = root.Add<HomePage>();
    Kit::Backdrop(root, "backdrops/home");
    page.championStand = AddChampion(root);

    // This is 240 below the top edge. A corner button is 144 high, so its top is at 168, which is
    // 28 clear of the top bar.
    const float cornerY = -TopBarHeight - 100;
    AddIcon(root, "Logo", Place::At(Anchor::Top, {0, cornerY - 40}, {560, 257}), "brand/logo");
    page.m_ButtonDailyLogin = AddCornerButton(root, "OpenGift", Anchor::TopLeft, {108, cornerY},
                                              "icons/gift", "Gift", Kit::Hue::Green);
    page.m_ButtonSetting = AddCornerButton(root, "OpenSettings", Anchor::TopRight, {-108, cornerY},
                                           "icons/settings", "Settings", Kit::Hue::Blue);

    Button& battle = Kit::TextButton(root, "OpenMap", Place::Centred({580, 180}, {0, -590}),
                                     "BATTLE", Kit::Hue::Gold, "icons/attack");
    // Only the icon pulses, not the whole button. The child is used without a check, so the button
    // must be given an icon.
    Kit::Pulse(*battle.Object().FindChild("Icon"), 0.15f);
    Kit::BindSound(battle.clicked, "page_open");
    battle.clicked.Bind([] { UIManager::Instance()->OpenPanel(GameUIPanel::WorldMap); });
    page.m_ButtonWorldMap = battle;
    return page;
}
