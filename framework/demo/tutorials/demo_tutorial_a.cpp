#include "framework/demo/tutorials/demo_tutorial_a.h"

#include <functional>

#include "framework/demo/panels/demo_main_panel.h"
#include "framework/ui/tutorial/demo_home_tutorials_manager.h"

namespace Zentha::Demo {
namespace {

constexpr float focusSeconds = 0.5f;
constexpr float lookSeconds = 3;

bool IsOpen(const Ref<SamplePanel>& panel) { return panel && panel->IsActiveAndEnabled(); }

/// Points at a button, waits for its panel to open, and then points at the way back. The panel is
/// asked for each time, since a template's copy exists only once it has been pushed.
Routine Visit(Ref<Rectangle> button, std::function<Ref<SamplePanel>()> panel,
              std::shared_ptr<Picture> holeShape = nullptr) {
    const Ref<DemoHomeTutorialsManager> manager = DemoHomeTutorialsManager::Instance();
    manager->focusHole->FocusToTarget(*button, focusSeconds);
    if (holeShape) manager->focusHole->CreateHoleFromSprite(holeShape);
    const Ref<MainPanel::Board> board = MainPanel::Instance()->ShowNotificationBoard(
        *button, "Press to this button", MainPanel::Alignment::TopRight, {300, 200});
    board->Object().SetParent(&manager->Object());  // So that the overlay does not dim it.
    co_await Until([&] { return IsOpen(panel()); });

    board->Hide();
    manager->BlockInput(true);
    co_await Seconds(lookSeconds);
    manager->BlockInput(false);

    manager->focusHole->FocusToTarget(panel()->btnBack->Rect(), focusSeconds);
    co_await Seconds(focusSeconds);
    co_await Until([&] { return !IsOpen(panel()); });
}

}  // namespace

Routine DemoTutorialA::IEProcess() {
    const Ref<DemoMainPanel> main = DemoMainPanel::Instance();
    const Ref<ControlsHUD> hud = main->mControlsHud;
    co_await Visit(hud->mBtnPanel1->Rect(), [main] { return main->GetPanel1(); });
    co_await Visit(
        hud->mBtnPanel2->Rect(), [main] { return main->GetPanel2(); },
        hud->mBtnPanel2->Img()->picture);
    DemoHomeTutorialsManager::Instance()->focusHole->Active(false);
    Stop(true);
}

}  // namespace Zentha::Demo
