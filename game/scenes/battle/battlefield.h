#pragma once

#include <array>
#include <string>
#include <vector>

#include "engine/base/math.h"
#include "game/data/identifiers.h"

/// The layout of the battlefield. Its points, as x and z, describe the player's half; the
/// computer's is the same turned half round about the origin.
struct Battlefield {
    struct HouseSite {
        std::string model;  ///< "houses/<model>_<age>", and the same with "_ruin".
        Vec2 position{0};
        float size = 0;    ///< The side of its square.
        float height = 0;  ///< Where a bar fits over it.
        Vec2 door{0};      ///< Where its units appear.
    };

    struct MineSite {
        Vec2 position{0};
        float radius = 0;
    };

    struct Line {
        Vec2 centre{0};
        Vec2 size{0};
    };

    struct Side {
        std::array<HouseSite, 3> houses;  ///< By house id; the centre house is element 1.
        std::array<MineSite, 2> mines;
        std::vector<Vec2> minerPoints;
        std::array<Line, 2> lines;
        Vec2 heroPoint{0};
    };

    /// From config/battlefield.json, read once.
    static const Battlefield& Current();

    /// A point of `side` as it lies in that team's half, on the ground.
    static Vec3 PointOf(TeamID team, Vec2 point) {
        return Vec3(point.x, 0, point.y) * (team == TeamID::PLAYER ? 1.0f : -1.0f);
    }

    /// Towards the other team.
    static Quat FacingOf(TeamID team) {
        return FromEuler({0, team == TeamID::PLAYER ? 0 : 180, 0});
    }

    float halfWidth = 0;
    float halfLength = 0;
    float riverHalfWidth = 0;
    float watchDistance = 0;   ///< How far beyond its walls a tower notices its attackers.
    std::vector<float> fords;  ///< Only for the look: the river can be waded anywhere.
    Side side;
};
