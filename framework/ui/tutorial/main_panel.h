#pragma once

#include <string_view>

#include "engine/base/event.h"
#include "framework/ui/messages/messages_manager.h"
#include "framework/ui/panels/panel_controller.h"
#include "framework/ui/widgets/just_button.h"

namespace Zentha::Demo {

/// The root of a scene's panels. It also hosts what tutorials put on screen: guide boards, bubbles,
/// toasts, and a back button that lies just under the top panel.
class MainPanel : public Pattern::UI::PanelController {
public:
    using Board = Components::MessageWithPointer;
    using Notification = Components::MessagesManager::Notification;
    using Bubble = Components::MessagesManager::Bubble;
    using Alignment = Components::PointerAlignment;

    /// The id of the board that guides use.
    static constexpr int GuideBoard = 0;

    /// For any panel below this one, at any depth.
    Event<PanelController*> onAnyChildHide;
    Event<PanelController*> onAnyChildShow;

    Ref<Rectangle> guider;  ///< Guides appear beside it.
    Ref<Components::JustButton> mBtnGlobalBack;
    Ref<Components::MessagesManager> mMessagesManager;  ///< A template is copied on first use.

    /// The scene's main panel, or none. It is found while it is active, and then remembered.
    static Ref<MainPanel> Instance();

    /// Switches off and initialises every panel below this one.
    void Init() override;

    /// Whether a stacked panel is locked.
    bool IsBusy() const;

    Board& ShowGuide(std::string_view message, Alignment alignment, Vec2 size);

    /// The guider stays where it is, whatever `guiderPos` says. The callback listens to the back
    /// button from now on.
    Board& ShowGuide(Vec3 guiderPos, std::string_view message, Alignment alignment, Vec2 size,
                     Callback backBtnCallback = {});

    /// Holds until the next panel shows or hides.
    void ShowBackButton(bool active);
    void EndTutorial();

    /// Shows the guide board at a target instead of at the guider.
    Board& ShowNotificationBoard(Rectangle& target, std::string_view message, Alignment alignment,
                                 Vec2 size);
    Board& ShowNotificationBoard(const Notification& notification);
    void HideNotificationBoard(int id);

    Components::ImageWithText& ShowMessageBubble(Ref<Rectangle> target, const Bubble& bubble);

    /// In black and in white text.
    SceneObject& ShowMessageBubble(Ref<Rectangle> target, std::string_view message, Vec2 size,
                                   bool blockInput = false);
    SceneObject& ShowWarningBubble(Ref<Rectangle> target, std::string_view message, Vec2 size,
                                   bool blockInput = false);

    void ShowToastMessage(std::string_view message);

protected:
    void OnStart() override;
    void OnAnyChildHide(PanelController* panel) override;
    void OnAnyChildShow(PanelController* panel) override;

private:
    void OnFrame() override;

    void OnBtnBack_Pressed();
    void PlaceBackButton();
    Board& ShowGuideBoardAt(Rectangle& target, std::string_view message, Alignment alignment,
                            Vec2 size);
    SceneObject& ShowBubbleIn(Color color, Ref<Rectangle> target, const Bubble& bubble);

    /// The live messages manager, switched on and above the panels.
    Components::MessagesManager& PrepareMessages();

    static inline Ref<MainPanel> instance;
};

}  // namespace Zentha::Demo
