/*
 * Pairs each screen's enum value with the function that builds it, and equips the screen manager
 * with the result. A page is built when its entry is first called, while the manager's two helper
 * canvases are made as soon as the manager is added. The remaining functions are the common ground
 * of the page builders: filling the canvas, the transitions and the close action.
 */
#include "game/scenes/pages/page_templates.h"

#include <string>

#include "engine/scene/templates.h"
#include "engine/ui/build.h"
#include "game/scenes/kit/transitions.h"
#include "game/scenes/pages/battle_pages.h"
#include "game/scenes/pages/loading_page.h"
#include "game/scenes/pages/message_pages.h"
#include "game/scenes/pages/settings_page.h"
#include "game/scenes/pages/world_map_page.h"
#include "game/scenes/results/result_pages.h"
#include "game/scenes/shop/chest_page.h"
#include "game/screens/ui_canvas.h"

namespace {

/// The page's root object takes `name`.
UIManager::UIPanel Entry(GameUIPanel screen, const std::string& name, void (*build)(SceneObject&)) {
    // The closure runs long after this call, so it captures by copy. That copies the string
    // itself, although `name` is a reference to a temporary.
    return {screen, [=]() -> Page& {
                Page& page = Templates::Once<Page>("Pages/" + name, build);
                page.GameUI = screen;
                return page;
            }};
}

void BuildSpareCanvas(SceneObject& root) { MakeCanvas(root, CanvasOrder::Pages); }

void BuildTouchBlocker(SceneObject& root) {
    // The cover has no picture and zero alpha, so it is unseen. Its order of 200 puts it over the
    // pages at 100 and under the alerts at 300.
    AddImage(MakeCanvas(root, CanvasOrder::Blocker), "Cover", Place::Fill(), {},
             Colors::White.WithAlpha(0));
}

}  // namespace

std::vector<UIManager::UIPanel> PageTemplates() {
    return {
        Entry(GameUIPanel::WorldMap, "WorldMap", BuildWorldMapPage),
        Entry(GameUIPanel::Setting, "Settings", BuildSettingsPage),
        Entry(GameUIPanel::DailyGift, "DailyGift", BuildDailyGiftPage),
        Entry(GameUIPanel::Loading, "Loading", BuildLoadingPage),
        Entry(GameUIPanel::Victory, "Victory", BuildVictoryPage),
        Entry(GameUIPanel::Defeat, "Defeat", BuildDefeatPage),
        Entry(GameUIPanel::ChestPanel, "ChestPage", BuildChestPage),
        Entry(GameUIPanel::Notice, "Notice", BuildNoticePage),
        Entry(GameUIPanel::Pause, "PausePage", BuildPausePage),
        Entry(GameUIPanel::UnlockFeature, "UnlockNotice", BuildUnlockNoticePage),
        Entry(GameUIPanel::IAPAlertPanel, "PurchaseAlert", BuildPurchaseAlertPage),
    };
}

void AddPageCanvas() { CreateCanvas("Pages", CanvasOrder::Pages).Object().Add<UICanvas>(); }

UIManager& AddScreenManager() {
    auto& manager = SceneObject::Create("UIManager").Add<UIManager>();
    manager.m_UIPanels = PageTemplates();
    manager.m_UICanvasTemplate = Templates::Once("Canvases/Pages", BuildSpareCanvas);
    manager.m_blockRaycastGO = Templates::Once("Canvases/TouchBlocker", BuildTouchBlocker);
    return manager;
}

void BindClosePage(Button& button) {
    // The manager is looked up at the click, not at binding, so a button is not tied to the
    // manager that existed when its page was built.
    button.clicked.Bind([] { UIManager::Instance()->ClosePanel(); });
}

void DressPage(Page& page) {
    Rectangle::Of(page.Object()).SetPlacement(Place::Fill());
    Kit::AddPageTransitions(page.Object());
    page.showAnimationClip = Kit::ShowClip;
    page.hideAnimationClip = Kit::HideClip;
}
