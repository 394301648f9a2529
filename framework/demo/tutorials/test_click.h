#pragma once

#include <array>

#include "engine/scene/component.h"

/// A sample key tutorial: four taps, each of which logs its number. It starts with its scene.
class TestClick : public Component {
public:
    static constexpr char Key[] = "test";

    std::array<Ref<SceneObject>, 4> clickTransform;

private:
    void OnStart() override;
};
