#pragma once

#include <functional>

#include "engine/base/event.h"
#include "engine/scene/component.h"

/// The one button of a key tutorial, which moves from step to step.
class TutorialButton : public Component {
public:
    Ref<SceneObject> buttonTransform;
    Event<> buttonEvent;

    /// Moves the button and makes `action`, if any, its only added listener.
    void OnSetEventButton(Vec2 position, const std::function<void()>& action) {
        buttonTransform->SetPosition({position, 0});
        buttonEvent.RemoveAll();
        if (action) buttonEvent.Add(action);
    }

    /// For the template to bind to its tap.
    void OnClickButton() {
        OnHide();
        buttonEvent.Raise();
    }

    void OnShow() { Object().SetActive(true); }
    void OnHide() { Object().SetActive(false); }
};
