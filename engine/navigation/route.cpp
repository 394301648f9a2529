/*
 * Follows a way across a walkable mesh by wrapping a Detour path corridor, the chain of polygons
 * from the position to the target. StartAt must come first, since it supplies the mesh that the
 * other steps use. SetGoal plans a chain, SlideTo moves its near end, and Straighten shortens it.
 * Whatever changes the corridor finishes with Measure, so NextCorner and Length only read stored
 * results.
 */
#include "engine/navigation/route.h"

#include <algorithm>
#include <array>

#include <DetourPathCorridor.h>

inline namespace engine {
namespace {

constexpr int MostPolygons = 128;
constexpr int MostCorners = 16;
constexpr float ShortcutRange = 30;

Vec2 PointOf(const float* point) { return {point[0], point[2]}; }

struct Path {
    std::array<dtPolyRef, MostPolygons> polygons;
    int count = 0;

    // A ray or a search can give a partial path, so success is judged by the last polygon.
    bool Reaches(MeshPoint end) const { return count > 0 && polygons[count - 1] == end.polygon; }
};

/// Up to the first wall in the way.
Path StraightPath(const WalkableMesh& mesh, MeshPoint start, MeshPoint end) {
    const Vec3 from = Lifted(start.position);
    const Vec3 to = Lifted(end.position);
    Path path;
    float blockedAt = 0;
    Vec3 wall{0};
    mesh.Query().raycast(start.polygon, &from.x, &to.x, &mesh.Filter(), &blockedAt, &wall.x,
                         path.polygons.data(), &path.count, MostPolygons);
    return path;
}

Path SearchedPath(const WalkableMesh& mesh, MeshPoint start, MeshPoint end) {
    const Vec3 from = Lifted(start.position);
    const Vec3 to = Lifted(end.position);
    Path path;
    mesh.Query().findPath(start.polygon, end.polygon, &from.x, &to.x, &mesh.Filter(),
                          path.polygons.data(), &path.count, MostPolygons);
    return path;
}

/// A search that failed has been through every reachable polygon; this picks the best of them.
MeshPoint NearestSearched(const WalkableMesh& mesh, MeshPoint start, Vec2 unreachable) {
    const dtNavMesh& polygons = mesh.Polygons();
    const dtMeshTile* tile = polygons.getTile(0);
    const Vec3 wanted = Lifted(unreachable);
    MeshPoint best = start;
    for (int i = 0; i < tile->header->polyCount; ++i) {
        // The mesh is loaded as one tile, and a polygon's reference is the tile's base plus its
        // index.
        const dtPolyRef polygon = polygons.getPolyRefBase(tile) + i;
        // The closed list belongs to the query and lasts only until its next search, so this must
        // come straight after the failed one.
        if (!mesh.Query().isInClosedList(polygon)) continue;
        Vec3 nearest{0};
        mesh.Query().closestPointOnPolyBoundary(polygon, &wanted.x, &nearest.x);
        if (Distance(nearest, wanted) < glm::distance(best.position, unreachable)) {
            best = {OnGround(nearest), polygon};
        }
    }
    return best;
}

}  // namespace

Route::Route() : corridor(std::make_unique<dtPathCorridor>()) {
    // A corridor wants one place to spare.
    corridor->init(MostPolygons + 1);
}

Route::Route(Route&&) noexcept = default;
Route& Route::operator=(Route&&) noexcept = default;
Route::~Route() = default;

void Route::StartAt(const WalkableMesh& newMesh, MeshPoint start) {
    mesh = &newMesh;
    position = start.position;
    goal.reset();
    const Vec3 point = Lifted(position);
    corridor->reset(start.polygon, &point.x);
    Measure();
}

void Route::SetGoal(Vec2 point) {
    // The goal is kept as asked for, not as moved onto the mesh, so repeating an unreachable one
    // costs no new search.
    if (goal == point) return;
    const auto target = mesh->Nearest(point);
    if (!target) return;
    goal = point;
    Plan(*target);
    Measure();
}

void Route::Plan(MeshPoint target) {
    Path path;
    // A target that stays within the last polygon needs no search: the chain is kept and only its
    // end point moves.
    if (target.polygon == corridor->getLastPoly()) {
        path.count = std::min(corridor->getPathCount(), MostPolygons);
        std::copy_n(corridor->getPath(), path.count, path.polygons.begin());
    } else {
        const MeshPoint start{position, corridor->getFirstPoly()};

        // The straight line comes first: a search goes by the middles of edges and can miss it.
        path = StraightPath(*mesh, start, target);
        if (!path.Reaches(target)) path = SearchedPath(*mesh, start, target);
        if (!path.Reaches(target)) {
            // The replacement lies in a polygon that the failed search got to, or at the start
            // itself, so a second search has a way there.
            target = NearestSearched(*mesh, start, target.position);
            path = SearchedPath(*mesh, start, target);
        }
    }
    const Vec3 end = Lifted(target.position);
    corridor->setCorridor(&end.x, path.polygons.data(), path.count);
}

void Route::SlideTo(Vec2 point) {
    const Vec3 to = Lifted(point);
    corridor->movePosition(&to.x, &mesh->Query(), &mesh->Filter());
    position = PointOf(corridor->getPos());
    // Without a goal the target must follow the position; otherwise it would stay behind and the
    // chain would trail back to it.
    if (!goal) corridor->reset(corridor->getFirstPoly(), corridor->getPos());
    Measure();
}

void Route::Straighten() {
    if (!cornerAfterNext) return;
    const Vec3 ahead = Lifted(*cornerAfterNext);
    corridor->optimizePathVisibility(&ahead.x, ShortcutRange, &mesh->Query(), &mesh->Filter());
    corridor->optimizePathTopology(&mesh->Query(), &mesh->Filter());
    Measure();
}

Vec2 Route::End() const { return goal ? PointOf(corridor->getTarget()) : position; }

void Route::Measure() {
    nextCorner = End();
    cornerAfterNext.reset();
    length = glm::distance(position, nextCorner);
    // Polygons are convex, so within a single one the straight line set above is the way.
    if (!goal || corridor->getPathCount() == 1) return;

    std::array<Vec3, MostCorners> corners;
    std::array<unsigned char, MostCorners> flags;
    std::array<dtPolyRef, MostCorners> polygons;
    const int count = corridor->findCorners(&corners[0].x, flags.data(), polygons.data(),
                                            MostCorners, &mesh->Query(), &mesh->Filter());
    if (count < 2) return;

    nextCorner = OnGround(corners[0]);
    cornerAfterNext = OnGround(corners[1]);
    length = glm::distance(position, nextCorner);
    for (int i = 1; i < count; ++i) length += Distance(corners[i - 1], corners[i]);
    // At most 16 corners are found, so whatever lies beyond the last counts as straight; when the
    // last is the end, this adds 0. From (0, 0) by way of (3, 0) to an end at (3, 4), the length
    // is 3 + 4 + 0 = 7.
    length += glm::distance(OnGround(corners[count - 1]), End());
}

}  // namespace engine
