#pragma once

#include "engine/scene/component.h"

inline namespace engine {

/// The base of a component that answers presses on its own object's collider.
class Pressable : public Component {
protected:
    /// The pointer went down, and the first body under it in the main camera's view is this
    /// object's. Triggers do not get in the way, and neither does the interface.
    virtual void OnPressed() = 0;

private:
    void OnFrame() final;
};

}  // namespace engine
