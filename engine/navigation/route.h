#pragma once

#include <memory>
#include <optional>

#include "engine/navigation/walkable_mesh.h"

class dtPathCorridor;

inline namespace engine {

/// A place on a mesh and, once it has a goal, the way from there. Paths are found at once: on a
/// battlefield's few dozen polygons that costs less than queueing them would.
class Route {
public:
    Route();
    Route(Route&&) noexcept;
    Route& operator=(Route&&) noexcept;
    ~Route();

    /// Starts afresh, without a goal. The mesh must last until the next start.
    void StartAt(const WalkableMesh& mesh, MeshPoint start);

    /// Heads for the reachable point nearest to `point`.
    void SetGoal(Vec2 point);

    /// Moves towards a nearby point, sliding along any edge in the way.
    void SlideTo(Vec2 point);

    /// Cuts out the detours that being jostled has left in the path.
    void Straighten();

    /// As it was asked for.
    std::optional<Vec2> Goal() const { return goal; }

    Vec2 Position() const { return position; }

    /// The position when there is no goal.
    Vec2 NextCorner() const { return nextCorner; }
    Vec2 End() const;

    /// 0 when there is no goal.
    float Length() const { return length; }

private:
    void Plan(MeshPoint target);
    void Measure();

    const WalkableMesh* mesh = nullptr;
    std::unique_ptr<dtPathCorridor> corridor;
    std::optional<Vec2> goal;
    Vec2 position{0};
    Vec2 nextCorner{0};
    std::optional<Vec2> cornerAfterNext;
    float length = 0;
};

}  // namespace engine
