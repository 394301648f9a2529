#pragma once

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "engine/base/event.h"
#include "engine/base/math.h"

/// One tap of a key tutorial.
struct Step {
    Vec2 position{0};                   ///< Of the button, in the world.
    std::function<void()> buttonEvent;  ///< Optional.
    std::string description;            ///< A note for its author; it is never shown.
};

/// A named tutorial: its steps, and how far it has got.
class TutorialKey {
public:
    explicit TutorialKey(std::string key) : key(std::move(key)) {}

    std::string key;
    int indexer = 0;  ///< The next step to hand out.
    std::vector<Step> steps;
    Event<const std::string&> OnKeyDoneEvent;

    void NewStepPositon(int step, Vec2 position) { ResizeStep(step).position = position; }
    void NewStepDescript(int step, std::string text) {
        ResizeStep(step).description = std::move(text);
    }
    void NewStepAction(int step, std::function<void()> action) {
        ResizeStep(step).buttonEvent = std::move(action);
    }

    /// Gives that step, adding empty ones up to it if need be. Throws for a negative number.
    Step& ResizeStep(int step);

    /// The next step. After the last it raises `OnKeyDoneEvent` and gives null.
    const Step* OnGetStep();
};
