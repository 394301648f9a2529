#pragma once

#include <optional>

#include "engine/base/transient.h"
#include "engine/navigation/crowd.h"
#include "engine/scene/component.h"

inline namespace engine {

/// Walks its object over the navigation mesh, round other agents, facing where it goes.
///
/// Paths are found at once, so none is ever pending. Setting the object's position from outside
/// warps the agent to the mesh there and clears its path, as switching it off does.
class Agent final : public Component {
public:
    float radius = 0.5f;
    float speed = 3.5f;
    float acceleration = 40;

    /// In degrees a second. At 0 the object's rotation is left alone.
    float turnSpeed = 720;

    /// False while it is switched off, without a mesh, or when placed far from one.
    bool IsOnMesh();

    /// Heads for the reachable point nearest to `destination`, also after a `Stop`. Cheap enough to
    /// call every frame. Does nothing off the mesh.
    void GoTo(Vec3 destination);

    /// Stands at once, keeping the path for `Resume`.
    void Stop();
    void Resume() { live->walker.stopped = false; }
    bool IsStopped() const { return live->walker.stopped; }

    /// Warps the object to the mesh at `position` and clears the path.
    void PlaceAt(Vec3 position);

    bool HasPath();

    /// Along the path; 0 without one.
    float RemainingDistance();

    /// The next corner of the path, and its end. Without one, both are the agent's own position.
    Vec3 NextCorner();
    Vec3 Destination();

    Vec3 Velocity() const { return Lifted(live->walker.velocity); }

private:
    friend class NavigationWorld;

    struct Live {
        Walker walker;
        std::optional<Vec3> leftAt;  ///< Where the agent last saw or put its object.
        int bake = 0;
        float groundHeight = 0;
        bool onMesh = false;
    };

    void OnEnable() override;
    void OnDisable() override;

    void Land(const WalkableMesh* mesh, bool keepGoal);

    /// Null off the mesh.
    Walker* ReadyWalker();
    void FollowWalker();
    void Turn(float seconds);

    Transient<Live> live;
};

}  // namespace engine
