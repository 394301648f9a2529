/*
 * Grows a tutorial's step list on demand and hands its steps out in order, raising the done event
 * once they run out.
 */
#include "framework/ui/key_tutorial/tutorial_key.h"

#include "engine/base/error.h"

Step& TutorialKey::ResizeStep(int step) {
    if (step >= std::ssize(steps)) steps.resize(static_cast<std::size_t>(step) + 1);
    return At(steps, step);
}

const Step* TutorialKey::OnGetStep() {
    if (indexer < std::ssize(steps)) return &At(steps, indexer++);
    OnKeyDoneEvent.Raise(key);
    return nullptr;
}
