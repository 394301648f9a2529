#pragma once

#include "engine/scene/component.h"

inline namespace engine {

/// Where agents may walk: a level rectangle centred on this object, less every `Obstacle`. It is
/// baked when an agent first needs it. Of several, the one enabled last counts.
class NavigationMesh final : public Component {
public:
    /// Along the world's x and z.
    Vec2 size{10};

    /// How far the centres of agents stay from obstacles and from the rim.
    float clearance = 0.5f;

private:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace engine
