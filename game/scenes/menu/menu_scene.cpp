#include "game/scenes/menu/menu_scene.h"

#include <string>

#include "engine/ui/clip_mask.h"
#include "game/scenes/kit/kit.h"
#include "game/scenes/menu/heroes_page.h"
#include "game/scenes/menu/home_page.h"
#include "game/scenes/menu/menu_bars.h"
#include "game/scenes/menu/units_page.h"
#include "game/scenes/pages/page_templates.h"
#include "game/scenes/shop/shop_page.h"
#include "game/screens/heroes/hero_page.h"
#include "game/screens/home/home_page.h"
#include "game/screens/menu/game_ui.h"

namespace {

GameUI& AddMenuPager(Under canvas) {
    auto& pager = AddPager<GameUI>(canvas, "Pager", Place::Fill());
    pager.startPage = static_cast<int>(MenuTab::Home);
    pager.Object().Get<Image>().color = Palette::Night;  // Seen when pulled past an end.
    auto& hooks = pager.Object().Add<PageEvent>();
    pager.moveStarted.Bind(hooks, &PageEvent::StartCall);
    pager.pageChanged.Bind(hooks, &PageEvent::SelectionPageChangeCall);
    pager.moveEnded.Bind(hooks, &PageEvent::SelectionPageEndCall);
    return pager;
}

/// The next page of the pager, as large as the screen. Its painting is wider, so it is clipped.
SceneObject& AddSheet(const GameUI& pager, const std::string& name) {
    SceneObject& sheet = AddRectangle(*pager.content, name, Place::Fill()).Object();
    sheet.Add<ClipMask>();
    return sheet;
}

/// The next page, on the patterned backdrop. Gives the room between the two bars.
SceneObject& AddPatternedPage(const GameUI& pager, const std::string& name) {
    SceneObject& sheet = AddSheet(pager, name + "Sheet");
    Kit::Backdrop(sheet, "backdrops/pattern");
    return AddRectangle(sheet, name, Place::Fill({0, TopBarHeight, 0, TabBarHeight})).Object();
}

}  // namespace

void BuildMenuScene() {
    Canvas& canvas = CreateCanvas("Menu", CanvasOrder::Scene);
    GameUI& pager = AddMenuPager(canvas);
    AddTopBar(canvas, pager);
    AddTabBar(canvas, pager);

    // In the order of MenuTab.
    BuildShopPage(AddPatternedPage(pager, "Shop"));
    BuildUnitsPage(AddPatternedPage(pager, "Units"));
    HomePage& home = BuildHomePage(AddSheet(pager, "Home"));
    HeroPage& heroes = BuildHeroesPage(AddPatternedPage(pager, "Heroes"), canvas);
    heroes.HeroChosenEvent.Bind(home, &HomePage::ShowChampion);

    AddPageCanvas();
    AddScreenManager();
}
