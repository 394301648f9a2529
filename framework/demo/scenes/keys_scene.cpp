/*
 * Builds a page with four numbered spots and the button that the key tutorial leads across them.
 * BuildKeysScene gives the manager a template for that button, hands the spots to TestClick in
 * order, and sets the key's index back to zero so that the page starts from the first step each
 * time it is built.
 */
#include "engine/base/text.h"
#include "engine/scene/templates.h"
#include "framework/demo/demo.h"
#include "framework/demo/scenes/parts/look.h"
#include "framework/demo/scenes/parts/page_frame.h"
#include "framework/demo/tutorials/test_click.h"
#include "framework/ui/key_tutorial/tutorial_manager.h"
#include "framework/ui/key_tutorial/tutorials.h"

namespace Zentha::Demo {
namespace {

// Fills the template's root. The TutorialButton sits on the root, not on the button itself, so it
// has to be told the button's object and have the click bound to it.
void BuildStepButton(SceneObject& root) {
    Button& button =
        AddButton(MakeCanvas(root, 1), "Step", Place::Centred(Vec2(210)), "kit/button_round_green");
    Look::Caption(button, Place::Fill({.bottom = 14}), "Tap", 58);
    Look::Hand(button);
    auto& step = root.Add<TutorialButton>();
    step.buttonTransform = button.Object();
    button.clicked.Bind(step, &TutorialButton::OnClickButton);
}

SceneObject& AddSpot(Under stage, int number, Vec2 offset) {
    Image& spot =
        AddIcon(stage, "Spot", Place::Centred(Vec2(190), offset), "kit/circle", Look::Ink);
    Look::Caption(spot, Place::Fill(), ToText(number), 80).color = Look::Muted;
    return spot.Object();
}

/// A key remembers how far it has got for as long as the program runs.
void Rewind() {
    // When the lookup gives null there is nothing to rewind, and the call does nothing.
    if (TutorialKey* key = Tutorials::FindTutorialKey(TestClick::Key)) key->indexer = 0;
}

}  // namespace

void BuildKeysScene() {
    const PageFrame frame = BuildPageFrame(
        {"Key tutorial",
         "The smallest kind of tutorial: `Tutorials::NewKey` lists steps under a key, each a place "
         "and an action, and the `TutorialManager` moves one button through them.",
         "keys_scene.cpp"},
        6);
    SceneObject::Create("TutorialManager").Add<TutorialManager>().tutorialButtonTemplate =
        Templates::Once<TutorialButton>("Demo/StepButton", BuildStepButton);
    // The list keeps the order of the printed numbers, so element 0 is spot 1.
    frame.stage.Object().Add<TestClick>().clickTransform = {
        AddSpot(frame.stage, 1, {-260, 380}), AddSpot(frame.stage, 2, {260, 380}),
        AddSpot(frame.stage, 3, {-260, -120}), AddSpot(frame.stage, 4, {260, -120})};
    Look::TextButton(frame.stage, Place::At(Anchor::Bottom, {0, 100}, {420, 136}), "Start again")
        .clicked.Bind([] {
            // Must come before NewTutorial, or the new round would find the index where the last
            // one left it.
            Rewind();
            TutorialManager::Instance()->NewTutorial(TestClick::Key);
        });
    Rewind();
}

}  // namespace Zentha::Demo
