#pragma once

#include <string>

#include "framework/core/singletons/singleton.h"
#include "framework/ui/key_tutorial/tutorial_button.h"
#include "framework/ui/key_tutorial/tutorial_key.h"

/// Runs a tutorial of `Tutorials`: one button, tapped once at each step's position.
class TutorialManager : public Singleton<TutorialManager> {
public:
    /// It is copied as a root, so it brings its own canvas.
    Template<TutorialButton> tutorialButtonTemplate;

    bool IsOnTutorial() const { return tutorialKey != nullptr; }

    /// Starts a registered tutorial at its next step, unless it is complete.
    void NewTutorial(const std::string& key);
    void StartTutorial();
    void NewStep();
    void DoneTutorial(const std::string& key);

private:
    Ref<TutorialButton> tutorialButton;
    TutorialKey* tutorialKey = nullptr;  // The registry outlives every scene.
};
