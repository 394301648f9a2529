#include "game/battle/field/contact_point.h"

#include "engine/physics/collider.h"

Vec3 ContactPoint(Collider& wall, Vec3 unitPos) {
    // The ray starts far out, because one that starts inside a collider does not hit it.
    constexpr float Reach = 200;
    const Vec3 outwards = Normalized(unitPos - wall.Position());
    if (outwards == Vec3(0)) return Vec3(0);
    const auto hit = wall.CastRay({wall.Position() + outwards * Reach, -outwards}, Reach);
    return hit ? hit->point : Vec3(0);
}
