/*
 * Puts a message box and an arrow beside a target and holds them there for a few frames. Both take
 * the same path: SideOf turns the alignment into a direction, PlaceBeside works out the position,
 * and KeepBeside repeats that on the frames that follow. Box and arrow each have a task id of
 * their own, so placing one anew ends its own repeats and leaves the other's running.
 */
#include "framework/ui/messages/message_with_pointer.h"

#include <array>
#include <optional>
#include <utility>

#include "framework/core/waits/coroutine_util.h"

namespace Zentha::Components {
namespace {

constexpr int validationFrames = 5;

struct Side {
    Vec2 direction{0};
    std::optional<float> arrowDegrees{};
};

// The rows follow the order of the enumerators, so the two must change together. Center has a zero
// direction and no angle, and a value past the end is treated the same.
Side SideOf(PointerAlignment alignment) {
    static const std::array<Side, 9> sides{{
        {{-1, 1}, 45},
        {{0, 1}, 0},
        {{1, 1}, -45},
        {{-1, 0}, 90},
        {},
        {{1, 0}, -90},
        {{-1, -1}, -235},
        {{0, -1}, 180},
        {{1, -1}, 235},
    }};
    const auto index = static_cast<std::size_t>(alignment);
    return index < sides.size() ? sides[index] : Side{};
}

// Starts from the target's centre each time, so repeats do not add up. With a target 100 wide, an
// element 40 wide and an offset of 10, Right moves the element (100 + 40) / 2 + 10 = 80 along x
// and 0 along y.
void PlaceBeside(Rectangle& element, const Rectangle& target, Vec2 direction, float offset) {
    element.Object().SetPosition(target.WorldCentre());
    const Vec2 distance = (target.Size() + element.Size()) / 2.0f + offset;
    element.SetAnchoredPosition(element.AnchoredPosition() + direction * distance);
}

Routine KeepBeside(Ref<Rectangle> element, Ref<Rectangle> target, Vec2 direction, float offset) {
    for (int frame = 0; frame < validationFrames; ++frame) {
        co_await NextFrame();
        if (!element || !target) co_return;
        PlaceBeside(*element, *target, direction, offset);
    }
}

/// The repeats run on the shared runner, since the board itself may be switched off.
void StartRepeats(TaskId& repeats, Routine routine) {
    repeats = Common::CoroutineUtil::StartCoroutine(std::move(routine));
}

void StopRepeats(TaskId& repeats) {
    Common::CoroutineUtil::StopCoroutine(std::exchange(repeats, {}));
}

}  // namespace

void MessageWithPointer::PointToTarget(Ref<Rectangle> target, PointerAlignment alignment,
                                       float offset, bool postValidate) {
    const auto [direction, degrees] = SideOf(alignment);
    // A repeat left from an earlier call would pull the arrow back to its old target.
    StopRepeats(*pointerRepeats);
    mRectPointer->Object().SetActive(true);
    PlaceBeside(*mRectPointer, *target, direction, offset);
    if (degrees) {
        mRectPointer->Object().SetRotation(glm::angleAxis(glm::radians(*degrees), Axis::Forward));
    }
    SetEnabled(true);
    if (postValidate) {
        StartRepeats(*pointerRepeats, KeepBeside(mRectPointer, target, direction, offset));
    }
}

void MessageWithPointer::MessageToTarget(Ref<Rectangle> target, std::string_view message,
                                         PointerAlignment alignment, Vec2 size, float offset,
                                         bool postValidate) {
    StopRepeats(*messageRepeats);
    mRectMessage->Object().SetActive(true);
    mTxtMessage->SetText(message);
    // PlaceBeside reads the box's size, so the new size is set first.
    mRectMessage->SetSizeDelta(size);
    SetEnabled(true);
    if (!target) return mRectMessage->SetAnchoredPosition(Vec2(0));

    const Vec2 direction = SideOf(alignment).direction;
    PlaceBeside(*mRectMessage, *target, direction, offset);
    if (postValidate) {
        StartRepeats(*messageRepeats, KeepBeside(mRectMessage, target, direction, offset));
    }
}

void MessageWithPointer::ShowSkipGuide(bool isVisible) {
    if (skipText) skipText->SetActive(isVisible);
}

void MessageWithPointer::Hide(const std::function<void()>& impactCallback) {
    ShowSkipGuide(false);
    Object().SetActive(false);
    if (impactCallback) impactCallback();
}

}  // namespace Zentha::Components
