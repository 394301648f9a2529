/*
 * Runs one tutorial at a time as a loop through its button: NewStep places the button and listens
 * for the tap, which calls NewStep again. Once the steps run out, the key's done event leads to
 * DoneTutorial.
 */
#include "framework/ui/key_tutorial/tutorial_manager.h"

#include <utility>

#include "engine/base/log.h"
#include "framework/ui/key_tutorial/tutorials.h"

void TutorialManager::NewTutorial(const std::string& key) {
    if (Tutorials::IsTutorialComplete(key)) return;
    tutorialKey = &Tutorials::GetTutorialKey(key);
    // The key outlives a run, so a second start would otherwise add the same listener twice.
    tutorialKey->OnKeyDoneEvent.RemoveOwnedBy(this);
    tutorialKey->OnKeyDoneEvent.Add(this, &TutorialManager::DoneTutorial);
    StartTutorial();
}

void TutorialManager::StartTutorial() {
    Log::Error("key start");
    NewStep();
}

void TutorialManager::NewStep() {
    if (!IsOnTutorial()) return;
    const Step* step = tutorialKey->OnGetStep();
    // DoneTutorial has already run inside OnGetStep by now, so there is no key or button left to
    // use.
    if (!step) return;
    if (!tutorialButton) tutorialButton = Copy(*tutorialButtonTemplate);
    tutorialButton->OnSetEventButton(step->position, step->buttonEvent);
    // Has to follow OnSetEventButton, which removes the added listeners.
    tutorialButton->buttonEvent.Add(this, &TutorialManager::NewStep);
    tutorialButton->OnShow();
}

void TutorialManager::DoneTutorial(const std::string& /*key*/) {
    tutorialKey = nullptr;
    Log::Error("key done");
    if (const Ref<TutorialButton> button = std::exchange(tutorialButton, {})) {
        button->Object().Destroy();
    }
}
