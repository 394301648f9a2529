#pragma once

#include "engine/navigation/walkable_mesh.h"
#include "engine/scene/component.h"

inline namespace engine {

/// Cuts the outline of its object's collider, whether that is enabled or not, out of the navigation
/// mesh. It is for things that stand still: switching one on or off bakes the mesh again, and
/// moving it does not. Agents go round each other without one.
class Obstacle final : public Component {
public:
    /// Throws when the object has no collider.
    Footprint Outline() const;

private:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace engine
