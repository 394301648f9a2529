#pragma once

#include <vector>

#include "engine/base/ref.h"
#include "engine/ui/pointer.h"

inline namespace engine {

struct Touch;

/// Turns the frame's touches into presses, clicks and drags on the interface.
class PointerRouter {
public:
    void Route();

private:
    /// A finger that went down on the interface and has not lifted.
    struct Contact {
        PointerEvent event;
        Ref<SceneObject> pressed;
        Ref<SceneObject> dragged;
        bool wandered = false;
    };

    void Begin(const Touch& touch);
    static void Move(Contact& contact);
    static void BeginDrag(Contact& contact);
    static void End(const Contact& contact, bool lifted);

    std::vector<Contact> contacts;
};

}  // namespace engine
