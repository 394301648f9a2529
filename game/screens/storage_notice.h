#pragma once

#include "engine/scene/component.h"

inline namespace engine {
class Label;
}

/// Tells the player of each problem with the save, on a banner that leaves by itself.
class StorageNotice : public Component {
public:
    Ref<SceneObject> banner;
    Ref<Label> message;
    float secondsShown = 7;

private:
    void OnStart() override { StartRoutine(ShowProblems()); }
    Routine ShowProblems();
};
