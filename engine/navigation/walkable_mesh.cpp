/*
 * Bakes level ground into a Detour mesh of one tile and finds the nearest points on it. The
 * constructor lays a grid of walkable cells, cuts the blockers out, wears the edges back by the
 * clearance, traces what is left into polygons and loads them. Cutting comes before wearing back
 * so that the clearance is kept from blockers as well as from the rim. A step that reports failure
 * throws, so no half-baked mesh is left behind.
 */
#include "engine/navigation/walkable_mesh.h"

#include <algorithm>
#include <cmath>

#include <DetourNavMesh.h>
#include <DetourNavMeshBuilder.h>
#include <DetourNavMeshQuery.h>
#include <Recast.h>

#include "engine/base/error.h"

inline namespace engine {
namespace {

constexpr float CellSize = 0.25f;
constexpr float CellHeight = 1;
constexpr int HeadroomCells = 2;
constexpr int ClimbCells = 1;
constexpr float OutlineErrorCells = 1.1f;
constexpr int LongestEdgeCells = 48;
// Counted in cells of 0.25 by 0.25: 64 of them cover 4 square units, and 400 cover 25. Isolated
// regions below the first are dropped; those below the second are merged into a neighbour where
// possible.
constexpr int SmallestIslandCells = 64;
constexpr int MergedRegionCells = 400;
constexpr int SearchNodes = 2048;

// Recast objects must go back through Recast's own free functions, so each pointer carries its
// deleter.
template <class T>
using Owned = std::unique_ptr<T, void (*)(T*)>;

void Require(bool done, const char* step) {
    if (!done) throw Error("The navigation mesh could not be baked: {} failed.", step);
}

Owned<rcCompactHeightfield> LayGround(rcContext& context, Area ground) {
    const Vec3 min = Lifted(ground.min);
    const Vec3 max = Lifted(ground.max, CellHeight * HeadroomCells);
    // The grid holds whole cells from the minimum corner, so the far edge may shift by up to half
    // a cell: a side of 10.1 gives 40 cells, or 10 units. A side under half a cell gives none, and
    // the bake throws.
    const glm::ivec2 cells = glm::round(ground.Size() / CellSize);
    Require(cells.x > 0 && cells.y > 0, "measuring the ground");

    const Owned<rcHeightfield> solid(rcAllocHeightfield(), rcFreeHeightField);
    Require(rcCreateHeightfield(&context, *solid, cells.x, cells.y, &min.x, &max.x, CellSize,
                                CellHeight),
            "making the grid");
    for (int z = 0; z < cells.y; ++z) {
        for (int x = 0; x < cells.x; ++x) {
            Require(rcAddSpan(&context, *solid, x, z, 0, 1, RC_WALKABLE_AREA, ClimbCells),
                    "filling the grid");
        }
    }

    Owned<rcCompactHeightfield> field(rcAllocCompactHeightfield(), rcFreeCompactHeightfield);
    Require(rcBuildCompactHeightfield(&context, HeadroomCells, ClimbCells, *solid, *field),
            "packing the grid");
    return field;
}

void CutOut(rcContext& context, const Footprint& footprint, rcCompactHeightfield& field) {
    // Fewer than three corners enclose nothing, and an empty list would have no first corner to
    // point to below.
    if (footprint.size() < 3) return;
    std::vector<Vec3> corners;
    for (const Vec2 corner : footprint) corners.push_back(Lifted(corner));
    // The field's whole height is passed, so a blocker cuts its cells whatever its own height.
    rcMarkConvexPolyArea(&context, &corners[0].x, static_cast<int>(corners.size()), field.bmin[1],
                         field.bmax[1], RC_NULL_AREA, field);
}

Owned<rcPolyMesh> TracePolygons(rcContext& context, rcCompactHeightfield& field) {
    // Regions are grown from the distance field, so that has to be built first.
    Require(rcBuildDistanceField(&context, field) &&
                rcBuildRegions(&context, field, 0, SmallestIslandCells, MergedRegionCells),
            "finding regions");

    const Owned<rcContourSet> outlines(rcAllocContourSet(), rcFreeContourSet);
    Require(rcBuildContours(&context, field, OutlineErrorCells, LongestEdgeCells, *outlines),
            "tracing outlines");

    Owned<rcPolyMesh> mesh(rcAllocPolyMesh(), rcFreePolyMesh);
    Require(rcBuildPolyMesh(&context, *outlines, DT_VERTS_PER_POLYGON, *mesh) && mesh->npolys > 0,
            "finding walkable ground");
    // The default query filter passes only polygons with some flag set; left at 0, they would be
    // invisible to every search.
    std::fill_n(mesh->flags, mesh->npolys, 1);

    // Recast leaves the surface on top of its cells; queries are made at height 0.
    for (int i = 0; i < mesh->nverts; ++i) mesh->verts[i * 3 + 1] = 0;
    return mesh;
}

void Load(const rcPolyMesh& mesh, dtNavMesh& polygons) {
    dtNavMeshCreateParams tile{};
    tile.verts = mesh.verts;
    tile.vertCount = mesh.nverts;
    tile.polys = mesh.polys;
    tile.polyFlags = mesh.flags;
    tile.polyAreas = mesh.areas;
    tile.polyCount = mesh.npolys;
    tile.nvp = mesh.nvp;
    std::ranges::copy(mesh.bmin, tile.bmin);
    std::ranges::copy(mesh.bmax, tile.bmax);
    tile.walkableHeight = HeadroomCells * CellHeight;
    tile.walkableClimb = ClimbCells * CellHeight;
    tile.cs = CellSize;
    tile.ch = CellHeight;
    tile.buildBvTree = true;

    unsigned char* data = nullptr;
    int size = 0;
    // The last flag hands the data over to the mesh, which frees it along with the tile.
    Require(dtCreateNavMeshData(&tile, &data, &size) &&
                dtStatusSucceed(polygons.init(data, size, DT_TILE_FREE_DATA)),
            "loading the polygons");
}

}  // namespace

WalkableMesh::WalkableMesh(Area ground, std::span<const Footprint> blockers, float clearance)
    : ground(ground),
      polygons(std::make_unique<dtNavMesh>()),
      query(std::make_unique<dtNavMeshQuery>()),
      filter(std::make_unique<dtQueryFilter>()) {
    rcContext context(false);
    const auto field = LayGround(context, ground);
    for (const Footprint& blocker : blockers) CutOut(context, blocker, *field);
    // Rounded up to whole cells so that the clearance is not cut short: 0.6 / 0.25 = 2.4 becomes 3
    // cells, or 0.75.
    Require(
        rcErodeWalkableArea(&context, static_cast<int>(std::ceil(clearance / CellSize)), *field),
        "clearing the edges");
    Load(*TracePolygons(context, *field), *polygons);
    Require(dtStatusSucceed(query->init(polygons.get(), SearchNodes)), "preparing searches");
}

WalkableMesh::~WalkableMesh() = default;

std::optional<MeshPoint> WalkableMesh::Nearest(Vec2 point) const {
    // Clamping and comparing mean nothing for such a point, so it is turned away first.
    if (glm::any(glm::isnan(point))) return std::nullopt;
    const Vec3 centre = Lifted(glm::clamp(point, ground.min, ground.max));

    // A find beyond the searched square may not be the nearest, so the square grows until it is.
    constexpr float Growth = 3;
    // For a diagonal of 50 the limit is 150 and the reaches are 1, 3, 9, 27 and 81, the last of
    // which spans the whole ground.
    const float widest = Growth * glm::length(ground.Size());
    for (float reach = 1; reach < widest; reach *= Growth) {
        const Vec3 halfSize(reach);
        dtPolyRef polygon = 0;
        Vec3 nearest{0};
        query->findNearestPoly(&centre.x, &halfSize.x, filter.get(), &polygon, &nearest.x);
        // The square's corners lie further off than its sides. With a reach of 1, a find at
        // distance 1.3 may be beaten by one at 1.1 just outside a side, so it waits for the next
        // pass.
        if (polygon != 0 && Distance(centre, nearest) <= reach) {
            return MeshPoint{OnGround(nearest), polygon};
        }
    }
    return std::nullopt;
}

}  // namespace engine
