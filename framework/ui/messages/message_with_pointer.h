#pragma once

#include <functional>
#include <string_view>

#include "engine/base/transient.h"
#include "engine/ui/label.h"

namespace Zentha::Components {

/// The side of a target on which something is put.
enum class PointerAlignment { TopLeft, Top, TopRight, Left, Center, Right, BotLeft, Bot, BotRight };

/// A board of a message box and an arrow, each of which can be put beside a rectangle.
///
/// With `postValidate` the placing is repeated over the next five frames, for targets that a layout
/// puts in place late.
class MessageWithPointer : public Component {
public:
    Ref<Rectangle> mRectMessage;
    Ref<Label> mTxtMessage;
    Ref<Rectangle> mRectPointer;  ///< Its art points down.
    Ref<SceneObject> skipText;    ///< Tells the player how to move on; optional.
    int id = 0;

    Rectangle& RectMessage() const { return *mRectMessage; }
    Rectangle& RectPointer() const { return *mRectPointer; }

    void PointToTarget(Ref<Rectangle> target, PointerAlignment alignment, float offset = 0,
                       bool postValidate = true);

    /// Without a target the box sits on its anchor.
    void MessageToTarget(Ref<Rectangle> target, std::string_view message,
                         PointerAlignment alignment, Vec2 size, float offset = 0,
                         bool postValidate = true);

    void ShowSkipGuide(bool isVisible);

    /// Switches the board off, which frees it for reuse, and then calls back.
    void Hide(const std::function<void()>& impactCallback = {});

private:
    Transient<TaskId> pointerRepeats;
    Transient<TaskId> messageRepeats;
};

}  // namespace Zentha::Components
