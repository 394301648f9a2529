/*
 * Ties an object in the scene to a Walker on the navigation mesh. NavigationWorld collects the
 * walkers through ReadyWalker, steps them, then has FollowWalker and Turn carry the result to the
 * object. Queries about the path go through IsOnMesh first, which lands the agent again after a
 * new bake or when the object is no longer at leftAt, the place where the agent last saw or put
 * it.
 */
#include "engine/navigation/agent.h"

#include <cmath>

#include "engine/navigation/navigation_world.h"
#include "engine/scene/engine_local.h"

inline namespace engine {
namespace {

/// An agent placed farther than this from the mesh is left where it is.
constexpr float LandingRange = 8;

/// Below this speed the direction of travel is too unsteady to face.
constexpr float SlowestFaced = 0.3f;

}  // namespace

void Agent::OnEnable() { EngineLocal<NavigationWorld>().Add(*this); }

void Agent::OnDisable() {
    EngineLocal<NavigationWorld>().Remove(*this);
    // An empty leftAt equals no position, so the agent lands afresh once it is enabled again, and
    // drops its path.
    live->leftAt.reset();
    live->walker.velocity = Vec2(0);
    Resume();
}

bool Agent::IsOnMesh() {
    if (!IsRunning()) return false;
    NavigationWorld& world = EngineLocal<NavigationWorld>();
    const WalkableMesh* mesh = world.Mesh();
    const bool warped = live->leftAt != Position();
    if (warped || live->bake != world.BakeCount()) {
        live->bake = world.BakeCount();
        live->groundHeight = world.GroundHeight();
        // A new bake keeps the goal, a warp does not.
        Land(mesh, live->onMesh && !warped);
    }
    return live->onMesh;
}

void Agent::Land(const WalkableMesh* mesh, bool keepGoal) {
    Walker& walker = live->walker;
    const auto goal = keepGoal ? walker.route.Goal() : std::nullopt;
    const Vec2 position = OnGround(Position());
    const auto landing = mesh ? mesh->Nearest(position) : std::nullopt;

    live->onMesh = landing && glm::distance(landing->position, position) <= LandingRange;
    // Noted even when landing fails, so the search is not repeated until the object moves or the
    // mesh is baked again.
    live->leftAt = Position();
    walker.velocity = Vec2(0);
    walker.impatience = 0;
    if (!live->onMesh) return;

    walker.route.StartAt(*mesh, *landing);
    if (goal) walker.route.SetGoal(*goal);
    FollowWalker();
}

void Agent::GoTo(Vec3 destination) {
    if (!IsOnMesh()) return;
    live->walker.route.SetGoal(OnGround(destination));
    Resume();
}

void Agent::Stop() {
    live->walker.stopped = true;
    live->walker.velocity = Vec2(0);
}

void Agent::PlaceAt(Vec3 position) {
    Object().SetPosition(position);
    // Counts as a warp even where the position is unchanged, so the path goes in either case.
    live->leftAt.reset();
    IsOnMesh();
}

bool Agent::HasPath() { return IsOnMesh() && live->walker.route.Goal(); }
float Agent::RemainingDistance() { return IsOnMesh() ? live->walker.route.Length() : 0; }

Vec3 Agent::NextCorner() {
    return IsOnMesh() ? Lifted(live->walker.route.NextCorner(), live->groundHeight) : Position();
}

Vec3 Agent::Destination() {
    return IsOnMesh() ? Lifted(live->walker.route.End(), live->groundHeight) : Position();
}

Walker* Agent::ReadyWalker() {
    if (!IsOnMesh()) return nullptr;
    Walker& walker = live->walker;
    walker.radius = radius;
    walker.speed = speed;
    walker.acceleration = acceleration;
    return &walker;
}

void Agent::FollowWalker() {
    const Vec3 position = Lifted(live->walker.route.Position(), live->groundHeight);
    if (live->leftAt == position) return;
    Object().SetPosition(position);
    // Read back, not copied from position: IsOnMesh compares exactly, and a rounding difference
    // would pass for a warp.
    live->leftAt = Position();
}

void Agent::Turn(float seconds) {
    const Vec2 velocity = live->walker.velocity;
    if (turnSpeed <= 0 || glm::length(velocity) < SlowestFaced) return;

    const auto yawOf = [](Vec2 direction) { return std::atan2(direction.x, direction.y); };
    const float yaw = yawOf(OnGround(Object().Forward()));
    // Wraps the turn to the shorter way: from 170 to -170 degrees it is 20, not -340.
    const float wanted = std::remainder(yawOf(velocity) - yaw, glm::two_pi<float>());
    const float most = glm::radians(turnSpeed) * seconds;
    Object().SetRotation(glm::angleAxis(yaw + std::clamp(wanted, -most, most), Axis::Up));
}

}  // namespace engine
