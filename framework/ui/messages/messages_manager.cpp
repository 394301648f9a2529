/*
 * Shows notices of three kinds: pooled boards found by id, one bubble that closes on a press
 * outside it, and one toast that a timer switches off. Each show call runs Init first, fills in
 * its widget, and enables the component so that OnFrame runs. OnFrame follows the presses, lifts
 * the input block once the bubble is gone, and may then switch the component off again; boards do
 * not keep it on.
 */
#include "framework/ui/messages/messages_manager.h"

#include <algorithm>
#include <array>
#include <utility>

#include "engine/host/input.h"
#include "engine/motion/clip_player.h"
#include "framework/core/extensions/component_extension.h"

namespace Zentha::Components {
namespace {

using Common::ComponentExtension::SetActive;

bool IsShown(const Ref<Component>& component) {
    return component && component->Object().IsActive();
}

}  // namespace

void MessagesManager::Init() {
    if (std::exchange(initialized, true)) return;
    Common::ComponentExtension::Free(mNotifications);
    if (!mNotifications.empty()) spareBoard = Copy(*mNotifications.front(), &Object());
    SetActive(mIwtMessage, false);
    SetActive(mImgBlock, false);
    SetActive(mIwtToastMessage, false);
}

MessageWithPointer& MessagesManager::ShowNotificationBoard(const Notification& notification) {
    Init();
    MessageWithPointer* shown = GetActiveNotification(notification.id);
    MessageWithPointer& board = shown ? *shown : TakeFreeBoard();
    // A reused board still has the parts that its last notification needed, so both are set each
    // time.
    SetActive(board.mRectPointer, notification.displayArrow);
    SetActive(board.mRectMessage, notification.DisplayMessage());
    if (notification.displayArrow) board.PointToTarget(notification.target, notification.alignment);
    if (notification.DisplayMessage()) {
        board.MessageToTarget(notification.target, notification.message, notification.alignment,
                              notification.size);
    }
    board.id = notification.id;
    board.Object().SetActive(true);
    // Without a target the board goes to the manager, which takes a reused one off its former
    // target.
    board.Object().SetParent(notification.target ? &notification.target->Object() : &Object());
    SetEnabled(true);
    return board;
}

void MessagesManager::HideNotificationBoard(int id) { SetActive(GetActiveNotification(id), false); }

// A hidden board keeps its old id, so only those on show are compared. IsShown comes first because
// it also passes over destroyed ones.
MessageWithPointer* MessagesManager::GetActiveNotification(int id) const {
    const auto match = std::ranges::find_if(
        mNotifications, [id](const auto& board) { return IsShown(board) && board->id == id; });
    return match == mNotifications.end() ? nullptr : match->Get();
}

ImageWithText& MessagesManager::ShowMessageBubble(Ref<Rectangle> target, const Bubble& bubble) {
    Init();
    Rectangle& rect = mIwtMessage->Rect();
    rect.Object().SetActive(true);
    rect.SetSizeDelta(bubble.size);
    if (target) {
        // With both pivots at one point, the lift alone decides the shift: a height of 100 and a
        // yOffset of 20 raise the bubble by 50 - 20 = 30.
        rect.SetPivot(target->Pivot());
        rect.Object().SetPosition(target->Position());
        const Vec2 lift{0, rect.Height() / 2 - bubble.yOffset};
        rect.SetAnchoredPosition(rect.AnchoredPosition() + lift);
    } else {
        rect.Object().SetLocalPosition(Vec3(0));
    }
    rect.Object().SetLocalScale(Vec3(1));
    mIwtMessage->SetText(bubble.message);
    SetActive(mImgBlock, bubble.blockInput);
    SetEnabled(true);
    return *mIwtMessage;
}

void MessagesManager::ShowToastMessage(std::string_view message, float lifeTime) {
    Init();
    mIwtToastMessage->SetText(message);
    SetActive(mIwtToastMessage, true);
    if (auto* clip = mIwtToastMessage->Object().Find<ClipPlayer>()) {
        clip->Play();
        lifeTime = clip->Length();
    }
    SetEnabled(true);
    // The hide of an earlier toast would cut this one short: a toast of 3 seconds, shown 2 seconds
    // after another of 3, would go after 1.
    StopTask(*toastHide);
    *toastHide = CallAfter(lifeTime, [this] { SetActive(mIwtToastMessage, false); });
}

// Goes by the last press that OnFrame stored. One hit keeps the whole set, and an empty entry
// never counts as a hit.
void MessagesManager::CheckClickOutBoard(std::span<const Ref<Rectangle>> boards) {
    const auto wasPressed = [this](const Ref<Rectangle>& board) {
        return board && board->ScreenArea().Contains(pressPosition);
    };
    if (std::ranges::any_of(boards, wasPressed)) return;
    for (const Ref<Rectangle>& board : boards) SetActive(board, false);
}

void MessagesManager::OnFrame() {
    if (Input::PointerWentDown()) {
        pressPosition = Input::PointerPosition();
        if (IsShown(mIwtMessage)) CheckClickOutBoard(std::array{Ref(mIwtMessage->Rect())});
    }
    if (IsShown(mIwtMessage)) return;

    // Left on, the block would swallow every press from now on.
    SetActive(mImgBlock, false);
    if (mAutoDeactive && !IsShown(mIwtToastMessage)) SetEnabled(false);
}

MessageWithPointer& MessagesManager::TakeFreeBoard() {
    std::erase(mNotifications, nullptr);
    // Every board may have gone with its target, and Obtain is to be given at least one.
    if (mNotifications.empty()) mNotifications.emplace_back(Copy(*spareBoard, &Object()));
    return Common::ComponentExtension::Obtain(mNotifications, &Object());
}

}  // namespace Zentha::Components
