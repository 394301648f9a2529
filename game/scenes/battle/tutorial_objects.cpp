/*
 * Builds the screen and field objects that a tutorial works with. One canvas holds the manager
 * with its focus overlay, and the panel with the guide board; a separate object holds the level
 * tutorial and the field spots that it refers to. Clicks on the train buttons and on the
 * full-screen button reach the step worker, which shares the manager's object. The battle scene
 * must already be built, because buttons and positions are taken from the finished
 * `TutorialTargets`.
 */
#include "game/scenes/battle/tutorial_objects.h"

#include <cmath>
#include <numbers>
#include <string>
#include <utility>

#include "engine/motion/clip_player.h"
#include "engine/motion/ease.h"
#include "framework/ui/tutorial/focus_overlay.h"
#include "game/data/game_data.h"
#include "game/scenes/kit/kit.h"
#include "game/scenes/kit/transitions.h"
#include "game/scenes/pages/page_templates.h"
#include "game/screens/tutorial/tutorial_level1.h"

namespace {

using namespace Zentha::Components;
using namespace Zentha::Demo;

// The darker shade surrounds the focus hole; the lighter one below colours the full-screen
// continue button.
constexpr Color focusDim = Palette::Veil.WithAlpha(0.68f);
constexpr Color speechDim = Palette::Veil.WithAlpha(0.3f);

/// The board hangs over the computer's half, clear of everything that a lesson points at.
constexpr Vec2 guiderPosition{-388, 520};
constexpr float guiderSize = 240;

/// Just short of the river, ahead of the player's lines.
constexpr Vec3 openField{0, 0, -7.5f};

// The clip is tied to enabling, so an object can be built hidden, as the guide board is, and still
// play its motion when it is shown.
void PlayWhenShown(SceneObject& object, MotionClip clip) {
    auto& player = object.Add<ClipPlayer>(std::move(clip));
    player.playsOnEnable = true;
    player.realTime = true;
}

/// Reaches down into the hole, since most targets lie along the bottom of the screen.
SceneObject& AddHand(Rectangle& hole) {
    // The fingertip is given as a fraction of the picture, 0.39 across and about 0.96 up, and
    // serves as the glove's pivot. The tip therefore stays on the wrist's point, whatever the
    // rotation.
    constexpr Vec2 size{200, 240};
    constexpr Vec2 fingertip{78 / size.x, 230 / size.y};

    // The wrist has no size and carries only place and rotation. The tap moves the glove inside
    // it, so neither overwrites the other.
    Rectangle& wrist = AddRectangle(hole, "Hand", Place::At({0.5f, 0.72f}, {0, 0}, Vec2(0)));
    wrist.Object().SetLocalRotation(FromEuler({0, 0, 170}));
    Image& hand = Kit::Decor(wrist, "Glove", {.pivot = fingertip, .sizeDelta = size}, "kit/hand");
    const auto tap = [](SceneObject& glove, float progress) {
        // The sine runs from 0 through 1 at half time and back to 0, so the glove ends where it
        // began and the loop has no jump. The wrist is turned by 170 degrees, so -46 along its own
        // y axis lifts the glove about 45 units up the screen, away from the target.
        glove.SetLocalPosition({0, -46 * std::sin(progress * std::numbers::pi_v<float>), 0});
    };
    PlayWhenShown(hand.Object(), {"tap", 0.8f, true, tap});
    return wrist.Object();
}

DemoHomeTutorialsManager& AddManager(Under canvas) {
    Rectangle& layer = AddRectangle(canvas, "TutorialManager", Place::Fill());
    auto& manager = layer.Object().Add<DemoHomeTutorialsManager>();
    // The blocker is clear but covers the whole layer, so blocking is turned off at the start,
    // once the manager has its reference.
    manager.inputBlocker = AddImage(layer, "InputBlocker", Place::Fill(), {}, Colors::Clear);
    manager.BlockInput(false);

    HoledLayerMask& focus = AddFocusOverlay(layer, focusDim);
    // The negative margin makes the frame stand 22 units outside the hole. Frame and hand are
    // children of the hole and follow it as it moves.
    Kit::Decor(*focus.rectHole, "Frame", Place::Fill(-22), "kit/card_select");
    focus.handGO = AddHand(*focus.rectHole);
    manager.focusHole = focus;
    return manager;
}

/// The veteran who does the talking, to the left of the box.
void AddAdviser(Rectangle& box) {
    // Tail and card hang from the box rather than from the board's root, so they scale with it
    // when it pops.
    Image& tail =
        Kit::Decor(box, "Tail", Place::At(Anchor::Left, {-9, 0}, {72, 60}), "kit/speech_arrow");
    tail.Object().SetLocalRotation(FromEuler({0, 0, -90}));
    Image& card =
        Kit::Decor(box, "Adviser", Place::At(Anchor::Left, {-146, 0}, {200, 230}), "kit/card_gold");
    AddIcon(card, "Portrait", Place::Fill({8, 8, 8, 20}), {}).picture =
        GameData::Current().hardData.GetUnitAvatar(UnitID::MELEE_3, 2);
}

// The component sits on the root, and the pop scales only the box inside it. The arrow is a child
// of the root, so that scaling leaves it alone. The root is switched off last, when the parts are
// built and linked.
MessageWithPointer& AddGuideBoard(Under parent) {
    Rectangle& root = AddRectangle(parent, "GuideBoard", Place::Centred(Vec2(0)));
    Rectangle& box = AddRectangle(root, "Box", Place::Centred(Vec2(0)));
    Kit::Decor(box, "Paper", Place::Fill({0, -30, 0, -38}), "kit/speech");
    AddAdviser(box);
    const auto pop = [](SceneObject& object, float progress) {
        // Runs from 0.8 to 1.0 of full size; `BackOut` overshoots the end value before it settles,
        // so the box swells slightly past its size.
        object.SetLocalScale(Vec3(Lerp(0.8f, 1.0f, Eased(Ease::BackOut, progress))));
    };
    PlayWhenShown(box.Object(), {"pop", 0.25f, false, pop});

    Label& hint = Kit::Caption(box, "SkipHint", Place::At(Anchor::Bottom, {0, -88}, {700, 64}),
                               "Tap anywhere to continue", 44);
    Kit::Pulse(hint.Object());
    hint.Object().SetActive(false);

    auto& board = root.Object().Add<MessageWithPointer>();
    board.mRectMessage = box;
    board.mTxtMessage =
        Kit::Prose(box, "Message", Place::Fill({40, 0, 36, 0}), "", 52, Palette::Script);
    board.mRectPointer =
        Kit::Decor(root, "Arrow", Place::Centred({96, 80}), "kit/speech_arrow").Rect();
    board.skipText = hint.Object();
    root.Object().SetActive(false);
    return board;
}

MainPanel& AddMainPanel(Under canvas) {
    Rectangle& root = AddRectangle(canvas, "MainPanel", Place::Fill());
    auto& panel = root.Object().Add<MainPanel>();

    // Covers the whole panel, so a press anywhere counts as "continue". `BuildTutorialObjects`
    // binds it to the step worker by way of `mBtnGlobalBack`.
    auto& anywhere = AddControl<JustButton>(root, "Continue", Place::Fill(), {}, speechDim);
    anywhere.mEnabledFX = false;
    Kit::AddClickSound(anywhere);
    panel.mBtnGlobalBack = anywhere;
    panel.guider = AddRectangle(root, "Guider", Place::Centred(Vec2(guiderSize), guiderPosition));
    // Called once the button and the guider are in place.
    panel.EndTutorial();

    auto& messages = AddRectangle(root, "Messages", Place::Fill()).Object().Add<MessagesManager>();
    messages.mNotifications = {AddGuideBoard(messages)};
    panel.mMessagesManager = messages;
    return panel;
}

TutorialLevel1& AddLevelTutorial(const TutorialTargets& targets) {
    SceneObject& root = SceneObject::Create("LevelTutorial");
    // Switched off before the component is added, so that the tutorial is never on an active
    // object while its references are still empty.
    root.SetActive(false);
    // Places a marker `height` units above a point on the ground: a house at {5, 0, -12} with a
    // height of 3 gives {5, 3, -12}. The position is worked out once, so a marker does not follow
    // a target that moves later.
    const auto spot = [&root](std::string name, Vec3 ground, float height) -> SceneObject& {
        SceneObject& object = root.AddChild(std::move(name));
        object.SetPosition(ground + Axis::Up * height);
        return object;
    };

    auto& tutorial = root.Add<TutorialLevel1>();
    tutorial.centerHouseGO = spot("CentreSpot", targets.centreHouse->Position(), 3);
    // Shares the marker of the centre house instead of having one of its own.
    tutorial.trainningCenterGO = tutorial.centerHouseGO;
    tutorial.trainingMeeleGO = spot("BarracksSpot", targets.meleeHouse->Position(), 2);
    tutorial.trainingArcherGO = spot("RangeSpot", targets.archerHouse->Position(), 2);
    // High enough to keep the town hall, which stands just below the hero, out of the hole.
    tutorial.heroPointGO = spot("HeroSpot", targets.heroPoint->Position(), 4);
    tutorial.enemyFieldGO = spot("FieldSpot", openField, 0);

    tutorial.trainFarmerButtonRT = targets.trainMiner->Rect();
    tutorial.trainingMeeleButtonRT = targets.trainMelee1->Rect();
    tutorial.trainingMeele2ButtonRT = targets.trainMelee2->Rect();
    tutorial.trainingArcherButtonRT = targets.trainArcher1->Rect();
    tutorial.trainingArcher2ButtonRT = targets.trainArcher2->Rect();
    tutorial.trainingCenterButtonRT = targets.upgrade->Rect();
    tutorial.attackDefendTF = targets.stance->Rect();

    tutorial.npc = targets.npc;
    tutorial.cancelSwordBttn = targets.cancelMelee1;
    tutorial.cancelArcherBttn = targets.cancelArcher1;
    tutorial.cameraScrollerGO = targets.viewSlider;
    tutorial.selectionHintGO = targets.selectionHint;
    tutorial.inGameUI = targets.overlay;
    return tutorial;
}

}  // namespace

SceneObject& BuildTutorialObjects(const TutorialTargets& targets) {
    Canvas& canvas = CreateCanvas("TutorialCanvas", CanvasOrder::Tutorial);
    // The worker goes on the manager's own object.
    auto& worker = AddManager(canvas).Object().Add<TutorailStepWorker>();
    const Ref<Button> anywhere = AddMainPanel(canvas).mBtnGlobalBack;

    // The stance and upgrade buttons complete their steps themselves.
    for (const Ref<Button>& button :
         {anywhere, targets.trainMiner, targets.trainMelee1, targets.trainMelee2,
          targets.trainArcher1, targets.trainArcher2}) {
        // The worker is not told which button was pressed: each of these six clicks calls the same
        // `CompleteStep`.
        button->clicked.Bind(worker, &TutorailStepWorker::CompleteStep);
    }
    return AddLevelTutorial(targets).Object();
}
