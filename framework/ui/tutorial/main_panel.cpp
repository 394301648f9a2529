/*
 * Connects the panels of a scene with the messages and the back button drawn among them. A panel
 * that shows or hides is reported here, which moves the back button and then raises the event that
 * tutorials listen to. Boards, bubbles and toasts all pass through `PrepareMessages`, which makes
 * sure that a live manager lies on top. The back button and the back key both end in `Back` on the
 * top panel.
 */
#include "framework/ui/tutorial/main_panel.h"

#include <algorithm>
#include <string>
#include <utility>

#include "engine/host/input.h"

namespace Zentha::Demo {
namespace {

constexpr float toastSeconds = 1;

}  // namespace

Ref<MainPanel> MainPanel::Instance() {
    // A search that finds nothing is not remembered, so the next call searches again.
    if (!instance) instance = SceneObject::FindAnywhere<MainPanel>();
    return instance;
}

void MainPanel::Init() {
    for (PanelController* panel : Object().FindAllBelow<PanelController>(Search::Everything)) {
        // Without this the main panel would switch itself off and call its own `Init` without end.
        if (panel == this) continue;
        panel->Object().SetActive(false);
        panel->Init();
    }
}

bool MainPanel::IsBusy() const {
    // One panel that refuses to be popped is enough; with nothing stacked the answer is false.
    return std::ranges::any_of(Stacked(), [](const auto& panel) { return !panel->CanPop(); });
}

MainPanel::Board& MainPanel::ShowGuide(std::string_view message, Alignment alignment, Vec2 size) {
    guider->Object().SetActive(true);
    return ShowGuideBoardAt(*guider, message, alignment, size);
}

MainPanel::Board& MainPanel::ShowGuide(Vec3 /*guiderPos*/, std::string_view message,
                                       Alignment alignment, Vec2 size, Callback backBtnCallback) {
    if (backBtnCallback) mBtnGlobalBack->clicked.Add(std::move(backBtnCallback));
    return ShowGuide(message, alignment, size);
}

void MainPanel::ShowBackButton(bool active) { mBtnGlobalBack->Object().SetActive(active); }

void MainPanel::EndTutorial() {
    ShowBackButton(false);
    guider->Object().SetActive(false);
}

MainPanel::Board& MainPanel::ShowNotificationBoard(Rectangle& target, std::string_view message,
                                                   Alignment alignment, Vec2 size) {
    // The board points at the target instead, so the guider must not stay on screen beside it.
    guider->Object().SetActive(false);
    return ShowGuideBoardAt(target, message, alignment, size);
}

MainPanel::Board& MainPanel::ShowNotificationBoard(const Notification& notification) {
    return PrepareMessages().ShowNotificationBoard(notification);
}

void MainPanel::HideNotificationBoard(int id) {
    // While this is still the template, no message has been shown through it, and there is nothing
    // to hide.
    if (!mMessagesManager->Object().IsTemplate()) mMessagesManager->HideNotificationBoard(id);
}

Components::ImageWithText& MainPanel::ShowMessageBubble(Ref<Rectangle> target,
                                                        const Bubble& bubble) {
    return PrepareMessages().ShowMessageBubble(target, bubble);
}

SceneObject& MainPanel::ShowMessageBubble(Ref<Rectangle> target, std::string_view message,
                                          Vec2 size, bool blockInput) {
    return ShowBubbleIn(Colors::Black, target, {{std::string(message), size}, blockInput});
}

SceneObject& MainPanel::ShowWarningBubble(Ref<Rectangle> target, std::string_view message,
                                          Vec2 size, bool blockInput) {
    return ShowBubbleIn(Colors::White, target, {{std::string(message), size}, blockInput});
}

void MainPanel::ShowToastMessage(std::string_view message) {
    PrepareMessages().ShowToastMessage(message, toastSeconds);
}

void MainPanel::OnStart() { mBtnGlobalBack->clicked.Add(this, &MainPanel::OnBtnBack_Pressed); }

void MainPanel::OnAnyChildHide(PanelController* panel) {
    PanelController::OnAnyChildHide(panel);
    // Placed before the event is raised, so a listener that calls `ShowBackButton` has the last
    // word. The same order holds when a panel shows.
    PlaceBackButton();
    onAnyChildHide.Raise(panel);
}

void MainPanel::OnAnyChildShow(PanelController* panel) {
    PanelController::OnAnyChildShow(panel);
    PlaceBackButton();
    onAnyChildShow.Raise(panel);
}

void MainPanel::OnFrame() {
    // The key goes straight to the top panel and, unlike the button, leaves the guide board alone.
    if (Input::KeyIsDown(Key::Back) && TopPanel()) TopPanel()->Back();
}

void MainPanel::OnBtnBack_Pressed() {
    HideNotificationBoard(GuideBoard);
    if (TopPanel()) TopPanel()->Back();
}

void MainPanel::PlaceBackButton() {
    ShowBackButton(TopPanel() != nullptr);
    if (!TopPanel()) return;

    // From the end, so that the button's old place does not shift the panel's.
    SceneObject& button = mBtnGlobalBack->Object();
    button.MoveToLast();
    // Take the order button, A, top panel. Moving the button to the end gives A, top panel,
    // button, with the panel at 1. Putting the button at 1 gives A, button, top panel, so it lies
    // above A and under the panel. With the panel's old place, 2, it would have stayed on top.
    button.SetOrderInParent(TopPanel()->Object().OrderInParent());
}

MainPanel::Board& MainPanel::ShowGuideBoardAt(Rectangle& target, std::string_view message,
                                              Alignment alignment, Vec2 size) {
    // Boards at the guider and at other targets share one id, so the back button hides either
    // kind.
    return ShowNotificationBoard({{std::string(message), size}, GuideBoard, target, alignment});
}

SceneObject& MainPanel::ShowBubbleIn(Color color, Ref<Rectangle> target, const Bubble& bubble) {
    Components::ImageWithText& shown = ShowMessageBubble(target, bubble);
    shown.GetLabel()->color = color;
    return shown.Object();
}

Components::MessagesManager& MainPanel::PrepareMessages() {
    if (mMessagesManager->Object().IsTemplate()) {
        // From here on the reference means the copy, which is a child of this panel, and later
        // calls reuse it.
        mMessagesManager = Copy(*mMessagesManager, &Object());
    }
    mMessagesManager->Object().SetActive(true);
    // Repeated for each message, since siblings may have been added or moved to the end since the
    // last one.
    mMessagesManager->Object().MoveToLast();
    return *mMessagesManager;
}

}  // namespace Zentha::Demo
