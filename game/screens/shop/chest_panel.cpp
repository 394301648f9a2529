/*
 * Opens a chest in one routine that grants the rewards and then presents them in turn. OnShow
 * starts it through OpenChest, which first stops an opening under way and clears its icons. Finish
 * frees the close button and raises onCloseEvent, either after the last reward or from OnHide when
 * the page goes early.
 */
#include "game/screens/shop/chest_panel.h"

#include <algorithm>

#include "engine/base/error.h"
#include "engine/motion/tween.h"
#include "game/data/game_data.h"

namespace {

constexpr float SlotDelay = 1;
constexpr float ShakeTime = 0.2f;
constexpr float RiseTime = 0.2f;
constexpr float RiseHeight = 700;
constexpr float HoverTime = 0.5f;
constexpr float DockTime = 0.05f;

const ChestData& ContentsOf(IAPItemID id) {
    const std::vector<ChestData>& chests = GameData::Current().chestDatas;
    const auto chest = std::ranges::find(chests, id, &ChestData::id);
    if (chest == chests.end()) throw Error("The chest {} has no contents", NameOf(id));
    return *chest;
}

Routine Played(Tween tween) {
    co_await Until([&tween] { return !tween.Exists(); });
}

}  // namespace

void ChestPanel::OnShow() {
    PlayShow();
    onCloseEvent.RemoveAll();
    OpenChest();
}

void ChestPanel::OnHide() {
    // After a full show the task has ended, so Finish does not run a second time here.
    if (IsTaskRunning(*opening)) {
        StopTask(*opening);
        Finish();
    }
    Page::OnHide();
}

void ChestPanel::OpenChest() {
    StopTask(*opening);
    for (const Ref<SceneObject>& icon : icons) icon->DestroyNow();
    icons.clear();
    closeButton->SetUsable(false);
    *opening = StartRoutine(Open());
}

Routine ChestPanel::Open() {
    // OnShow can run before the opener has set openChestID, so the chest is read a frame later.
    co_await NextFrame();
    const std::vector<ChestPrize> prizes = ChestStock::Open(ContentsOf(openChestID));
    // With three prizes and five docks the last two are hidden. With no prizes all are, and Finish
    // follows at once.
    for (std::size_t i = 0; i < dockList.size(); ++i) dockList[i]->SetActive(i < prizes.size());
    chestChosen.Raise(openChestID);

    double due = Clock::Now();
    for (std::size_t i = 0; i < prizes.size(); ++i) {
        // Counts from the previous due time, not from the end of the previous reward. Presenting
        // one takes about 0.2 + 0.7 + 0.05 = 0.95 seconds, so rewards start at 1, 2 and 3 seconds.
        // One that runs late lets the next start at once.
        due += SlotDelay;
        co_await Until([due] { return Clock::Now() >= due; });
        co_await Present(prizes[i], At(dockList, i));
    }
    Finish();
}

Routine ChestPanel::Present(ChestPrize prize, Ref<SceneObject> dock) {
    co_await Played(Tween::ShakeScale(chestAvatarImg->Object(), 0.4f, 40, ShakeTime));

    SceneObject& icon = MakeIcon(prize);
    rewardLaunched.Raise();
    Tween::MoveLocalBy(icon, {0, RiseHeight, 0}, RiseTime);
    Tween::Scale(icon, Vec3(2), RiseTime);
    // The two tweens above run together, so this covers the rise and then the hover.
    co_await Seconds(RiseTime + HoverTime);

    Tween::Move(icon, dock->Position(), DockTime);
    // Only the scaling is awaited, as the move beside it takes the same DockTime.
    co_await Played(Tween::Scale(icon, Vec3(1), DockTime));
}

SceneObject& ChestPanel::MakeIcon(const ChestPrize& prize) {
    const auto look = std::ranges::find(chestRewardUITemplates, prize.slot.rewardType,
                                        [](const auto& card) { return card->rewardType; });
    if (look == chestRewardUITemplates.end()) {
        throw Error("The chest page cannot show {}", NameOf(prize.slot.rewardType));
    }
    ChestRewardUI& card = Copy(**look, &Object());
    card.SetValue(prize.slot.value);
    // Gold and gems carry no unit and keep the template's own picture and name.
    if (prize.unit != UnitID::NONE) card.SetUnit(prize.unit);
    card.Object().SetPosition(chestAvatarImg->Position());
    return *icons.emplace_back(card.Object());
}

void ChestPanel::Finish() {
    closeButton->SetUsable(true);
    onCloseEvent.Raise();
}
