#pragma once

#include <vector>

#include "engine/base/event.h"
#include "engine/ui/button.h"
#include "game/screens/page.h"
#include "game/screens/shop/chest_reward_ui.h"
#include "game/screens/shop/chest_stock.h"

/// Opens a bought chest. The rewards are all granted before the first is shown, so that nothing
/// depends on the show being watched to its end; they then fly out one by one to their docks.
class ChestPanel : public Page {
public:
    /// The last reward has docked, or the page was left before. Showing removes its listeners.
    Event<> onCloseEvent;

    Event<IAPItemID> chestChosen;
    Event<> rewardLaunched;

    Ref<Image> chestAvatarImg;
    std::vector<Template<ChestRewardUI>> chestRewardUITemplates;  ///< One for each reward type.
    std::vector<Ref<SceneObject>> dockList;                       ///< By slot.
    Ref<Button> closeButton;

    /// The opener sets this in the frame in which it opens the page.
    IAPItemID openChestID = IAPItemID::CHEST_1;

    void OnShow() override;
    void OnHide() override;

    /// Starts the opening afresh. A chest that has not been bought gives nothing.
    void OpenChest();

private:
    Routine Open();
    Routine Present(ChestPrize prize, Ref<SceneObject> dock);
    SceneObject& MakeIcon(const ChestPrize& prize);
    void Finish();

    Transient<TaskId> opening;
    std::vector<Ref<SceneObject>> icons;
};
