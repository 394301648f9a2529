#pragma once

#include "engine/scene/component.h"

inline namespace engine {

/// The base of a thing in the world that is pressed on the collider of its object, as the main
/// camera sees it. The interface lies in front; other colliders do not get in the way.
class PressableCollider : public Component {
protected:
    virtual void OnColliderPressed() = 0;

private:
    void OnFrame() final;
};

}  // namespace engine
