#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "framework/ui/messages/message_with_pointer.h"
#include "framework/ui/widgets/image_with_text.h"

namespace Zentha::Components {

/// Hosts a pool of boards, addressed by id, one message bubble and one toast. A host that never
/// shows a bubble or a toast may leave those unset.
class MessagesManager : public Component {
public:
    struct Message {
        std::string message;
        Vec2 size{0};
    };

    struct Bubble : Message {
        bool blockInput = false;
        float yOffset = 0;
    };

    struct Notification : Message {
        int id = 0;
        Ref<Rectangle> target{};
        PointerAlignment alignment = PointerAlignment::TopLeft;
        bool displayArrow = false;

        bool DisplayMessage() const { return !message.empty(); }
    };

    bool mAutoDeactive = true;  ///< Rests while neither the bubble nor the toast shows.
    Ref<Image> mImgBlock;       ///< Takes the presses round a blocking bubble.
    Ref<ImageWithText> mIwtMessage;
    std::vector<Ref<MessageWithPointer>> mNotifications;  ///< At least one; more are copied.
    Ref<ImageWithText> mIwtToastMessage;

    /// Hides everything, once: at the start or at the first show, whichever comes first.
    void Init();

    /// Uses the shown board of that id, or else a free one. The board becomes its target's child.
    MessageWithPointer& ShowNotificationBoard(const Notification& notification);
    void HideNotificationBoard(int id);
    MessageWithPointer* GetActiveNotification(int id) const;

    /// Above the target, or at its parent's origin without one. A press elsewhere closes it.
    ImageWithText& ShowMessageBubble(Ref<Rectangle> target, const Bubble& bubble);

    /// For scaled seconds; a toast with a clip of its own stays for as long as that plays.
    void ShowToastMessage(std::string_view message, float lifeTime);

    /// Switches all the boards off unless the last press was on one of them.
    void CheckClickOutBoard(std::span<const Ref<Rectangle>> boards);

private:
    void OnStart() override { Init(); }
    void OnFrame() override;

    MessageWithPointer& TakeFreeBoard();

    /// Never shown. Boards go with their targets, and the pool must outlive the last of them.
    Ref<MessageWithPointer> spareBoard;
    Vec2 pressPosition{0};
    Transient<TaskId> toastHide;
    bool initialized = false;
};

}  // namespace Zentha::Components
