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
    goalPolygon = 0;
    const Vec3 point = Lifted(position);
    corridor->reset(start.polygon, &point.x);
    Measure();
}

void Route::SetGoal(Vec2 point) {
    if (goal == point) return;
    const auto target = mesh->Nearest(point);
    if (!target) return;
    goal = point;
    Plan(*target);
    Measure();
}

void Route::Plan(MeshPoint target) {
    const dtNavMeshQuery& query = mesh->Query();
    const dtPolyRef first = corridor->getFirstPoly();
    const Vec3 from = Lifted(position);
    Vec3 to = Lifted(target.position);
    std::array<dtPolyRef, MostPolygons> path;
    int count = 0;

    if (target.polygon == goalPolygon) {
        count = std::min(corridor->getPathCount(), MostPolygons);
        std::copy_n(corridor->getPath(), count, path.begin());
    } else {
        // A search goes by the middles of edges and can miss the straight line, so try that first.
        float blockedAt = 0;
        Vec3 wall{0};
        query.raycast(first, &from.x, &to.x, &mesh->Filter(), &blockedAt, &wall.x, path.data(),
                      &count, MostPolygons);
        if (count == 0 || path[count - 1] != target.polygon) {
            query.findPath(first, target.polygon, &from.x, &to.x, &mesh->Filter(), path.data(),
                           &count, MostPolygons);
        }
    }
    if (count == 0) path[count++] = first;

    if (path[count - 1] != target.polygon) {
        const Vec3 unreachable = to;
        query.closestPointOnPolyBoundary(path[count - 1], &unreachable.x, &to.x);
    }
    corridor->setCorridor(&to.x, path.data(), count);
    goalPolygon = target.polygon;
}

void Route::SlideTo(Vec2 point) {
    const Vec3 to = Lifted(point);
    corridor->movePosition(&to.x, &mesh->Query(), &mesh->Filter());
    position = PointOf(corridor->getPos());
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
    length += glm::distance(OnGround(corners[count - 1]), End());
}

}  // namespace engine
