/*
 * Adds what the two tutorials need to the panels page: a layer with an input blocker and a focus
 * hole, a message board, a tooltip hint and the saved records. The tutorials are started through
 * functions stored in the TutorialRegistry: A is added as a component to a host object, B is an
 * object that is presented by the hint. AddTutorialObjects expects the main panel to have its HUD,
 * with the button for tutorial B, already set.
 */
#include "framework/demo/scenes/tutorial_objects.h"

#include "engine/base/log.h"
#include "framework/demo/data/example_game_data.h"
#include "framework/demo/scenes/parts/look.h"
#include "framework/demo/tutorials/demo_tutorial_a.h"
#include "framework/demo/tutorials/demo_tutorial_b.h"
#include "framework/ui/tutorial/example_scene.h"
#include "framework/ui/tutorial/focus_overlay.h"
#include "framework/ui/tutorial/tutorial_registry.h"

namespace Zentha::Demo {
namespace {

using namespace Components;

void AddManager(Under canvas) {
    Rectangle& layer = AddRectangle(canvas, "TutorialManager", Place::Fill());
    auto& manager = layer.Object().Add<DemoHomeTutorialsManager>();
    // Clear but as large as the canvas. The focus overlay is added after it and so lies over it.
    manager.inputBlocker = AddImage(layer, "InputBlocker", Place::Fill(), {}, Colors::Clear);
    manager.focusHole = AddFocusOverlay(layer, Look::Veil.WithAlpha(0.55f));
    // Parented to the hole, so the hand goes where the hole goes.
    manager.focusHole->handGO = Look::Hand(*manager.focusHole->rectHole);
    layer.Object().Add<ExampleScene>();
}

MessagesManager& AddMessages(Under main) {
    auto& messages = AddRectangle(main, "Messages", Place::Fill()).Object().Add<MessagesManager>();
    // The board has no size of its own; box and arrow are separate children, so each can be placed
    // without moving the other.
    Rectangle& root = AddRectangle(messages, "Board", Place::Centred(Vec2(0)));
    Image& box = AddImage(root, "Box", Place::Centred(Vec2(0)), "kit/speech");
    auto& board = root.Object().Add<MessageWithPointer>();
    board.mRectMessage = box.Rect();
    board.mTxtMessage = Look::Prose(box, Place::Fill({30, 24, 30, 34}), {}, 44);
    board.mTxtMessage->color = Look::Script;
    board.mRectPointer =
        AddIcon(root, "Arrow", Place::Centred({96, 80}), "kit/speech_arrow").Rect();
    messages.mNotifications = {board};
    return messages;
}

/// It lies over the log, where it is in the way of no button.
TooltipHint& AddHint(Under hud) {
    Image& box =
        AddImage(hud, "Hint", Place::At(Anchor::Bottom, {0, -100}, {1050, 200}), "kit/speech");
    // The right inset of 320 keeps the text clear of the button, which takes up 250 plus a margin
    // of 44.
    Look::Prose(box, Place::Fill({44, 24, 320, 34}),
                "A tooltip tutorial blocks nothing. Finish it, and its record is saved.", 38,
                TextAlign::Left)
        .color = Look::Script;
    auto& hint = box.Object().Add<TooltipHint>();
    Look::TextButton(box, Place::Against(Anchor::Right, {-44, 4}, {250, 132}), "Got it", "green")
        .clicked.Bind(hint, &TooltipHint::Finish);
    // Built inactive, so the hint isn't in view when the page opens.
    box.Object().SetActive(false);
    return hint;
}

// Assigning by key replaces an earlier entry, so building the page again puts the new hint in
// place of the old one.
void RegisterTutorials(Ref<TooltipHint> hint) {
    TutorialRegistry& registry = TutorialRegistry::Current();
    registry.chains[DemoTutorialsGroup::TUTORIAL_A] = [](SceneObject& host) {
        // A replay drops the component of the last run, so the new one starts with fresh state.
        if (auto* played = host.Find<DemoTutorialA>()) played->Destroy();
        return Ref(host.Add<DemoTutorialA>(DemoTutorialsGroup::TUTORIAL_A));
    };
    registry.tooltips[DemoTutorialsGroup::TUTORIAL_B] = [hint] {
        // Shared between the hint that presents it and the caller that gets it back.
        auto tutorial = std::make_shared<DemoTutorialB>(DemoTutorialsGroup::TUTORIAL_B);
        hint->Present(tutorial);
        return tutorial;
    };
}

/// Loads the records, and puts a tick on the button of tutorial B once that has been finished.
void AddRecords(Under button) {
    auto& data = SceneObject::Create("GameData").Add<ExampleGameData>();
    // Loads the records before the tick below asks whether tutorial B is finished.
    data.Init();
    const Ref<SceneObject> tick =
        AddIcon(button, "Tick", Place::At(Anchor::TopRight, {-20, -16}, Vec2(70)), "icons/check")
            .Object();
    tick->SetActive(data.demoTutorialsGroup->IsFinished(DemoTutorialsGroup::TUTORIAL_B));
    TutorialRegistry::Current().recordFinished = [tick](int id) {
        ExampleGameData::Instance()->demoTutorialsGroup->Finish(id);
        tick->SetActive(true);
        Log::Info("Recorded as finished: tutorial B");
    };
}

}  // namespace

void AddTutorialObjects(Canvas& canvas, DemoMainPanel& main) {
    AddManager(canvas);
    main.mMessagesManager = AddMessages(main);
    // The hint has to exist first, because the function stored for tutorial B captures it.
    RegisterTutorials(AddHint(*main.mControlsHud));
    AddRecords(*main.mControlsHud->mBtnTutorialB);
}

}  // namespace Zentha::Demo
