#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <vector>

#include "engine/base/math.h"

class dtNavMesh;
class dtNavMeshQuery;
class dtQueryFilter;

inline namespace engine {

/// Navigation works on the ground plane: x stays x, and z becomes y.
inline Vec2 OnGround(Vec3 point) { return {point.x, point.z}; }
inline Vec3 Lifted(Vec2 point, float height = 0) { return {point.x, height, point.y}; }

/// The convex outline of something that stands in the way.
using Footprint = std::vector<Vec2>;

/// A point on the mesh, with the polygon that holds it.
struct MeshPoint {
    Vec2 position{0};
    std::uint32_t polygon = 0;
};

/// Level ground less its blockers, baked into polygons by Recast.
class WalkableMesh {
public:
    /// Keeps `clearance` from every edge. Throws when nothing walkable is left.
    WalkableMesh(Area ground, std::span<const Footprint> blockers, float clearance);
    ~WalkableMesh();

    /// The walkable point nearest to any point at all; none only for one that is not a number.
    std::optional<MeshPoint> Nearest(Vec2 point) const;

    dtNavMesh& Polygons() const { return *polygons; }
    dtNavMeshQuery& Query() const { return *query; }
    const dtQueryFilter& Filter() const { return *filter; }

private:
    Area ground;
    std::unique_ptr<dtNavMesh> polygons;
    std::unique_ptr<dtNavMeshQuery> query;
    std::unique_ptr<dtQueryFilter> filter;
};

}  // namespace engine
