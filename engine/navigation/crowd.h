#pragma once

#include <cstddef>
#include <span>
#include <vector>

#include "engine/base/math.h"
#include "engine/navigation/route.h"

inline namespace engine {

/// One member of a crowd.
struct Walker {
    Route route;
    float radius = 0;
    float speed = 0;
    float acceleration = 0;
    bool stopped = false;

    /// Its own effort, without the shoves it takes.
    Vec2 velocity{0};

    /// Rises towards 1 while it makes no headway. It first keeps to one side of what is in its
    /// way, then gives up going round and squeezes through, so that no crowd jams for good.
    float impatience = 0;
    float favouredSide = 1;
};

/// Moves walkers along their routes, round each other. Where DetourCrowd samples dozens of
/// velocities for each agent, this takes one look at each close pair.
class Crowd {
public:
    void Step(std::span<Walker* const> walkers, float seconds);

private:
    /// What a step needs of a walker, packed for the pair loop, and what that loop finds.
    struct Member {
        Vec2 position{0};
        Vec2 heading{0};  ///< Zero for one that stands.
        Vec2 velocity{0};
        float radius = 0;
        float speed = 0;
        float remaining = 0;
        float slimness = 1;

        Vec2 shove{0};
        float swerve = 0;          ///< Positive to the left.
        float standers = 0;        ///< How much those that stand are in the way,
        float standersSwerve = 0;  ///< and the swerve they ask for.

        bool Walks() const { return heading != Vec2(0); }
    };

    static Member Describe(const Walker& walker);
    static void Meet(Member& a, Member& b);
    static void Avoid(Member& self, const Member& other, Vec2 offset, float distance);
    static Vec2 WantedVelocity(Walker& walker, const Member& member, float seconds);
    static void Move(Walker& walker, const Member& member, float seconds);

    void MeetNeighbours();

    std::vector<Member> members;
    std::vector<int> firstInCell;
    std::vector<int> nextInCell;
    std::size_t steps = 0;
};

}  // namespace engine
