/*
 * Moves a crowd one step in three passes: Describe packs the walkers into Members, MeetNeighbours
 * finds the close pairs through a grid and adds up their shoves and swerves, and Move turns these
 * sums into velocity and a slide along the route. No walker moves before the pairs have met, so
 * both sides of a pair are seen at the same moment. Impatience and the favoured side stay in the
 * Walker and carry over to later steps.
 */
#include "engine/navigation/crowd.h"

#include <algorithm>
#include <cmath>

inline namespace engine {
namespace {

constexpr float ArrivalDistance = 0.02f;

/// How far beyond touching a walker begins to go round another.
constexpr float LookAhead = 1.5f;
constexpr float SwerveStrength = 2.5f;

/// The rate, per second, at which overlaps close.
constexpr float Firmness = 24;

/// A stander's share of the shove when a walker bumps into it.
constexpr float StanderYield = 0.1f;

/// Below this share of its speed a walker is making no headway.
constexpr float PoorHeadway = 0.45f;
constexpr float PatienceSeconds = 2;
// Hindered without a break, a walker reaches this impatience in 0.1 seconds and SqueezesFrom in
// 0.7.
constexpr float KeepsSideFrom = 0.05f;
constexpr float SqueezesFrom = 0.35f;
constexpr float Slimmest = 0.5f;

constexpr std::size_t StepsBetweenStraightening = 16;
constexpr int MostCellsAcross = 64;
constexpr int Nobody = -1;

Vec2 LeftOf(Vec2 direction) { return {-direction.y, direction.x}; }

float Squeeze(const Walker& walker) { return Fraction(SqueezesFrom, 1, walker.impatience); }

}  // namespace

void Crowd::Step(std::span<Walker* const> walkers, float seconds) {
    if (walkers.empty()) return;
    ++steps;
    members.clear();
    for (Walker* walker : walkers) {
        // Staggered by index, so that the walkers do not all straighten in the same step.
        const bool itsTurn = (steps + members.size()) % StepsBetweenStraightening == 0;
        if (itsTurn && !walker->stopped) walker->route.Straighten();
        members.push_back(Describe(*walker));
    }
    MeetNeighbours();
    for (std::size_t i = 0; i < walkers.size(); ++i) Move(*walkers[i], members[i], seconds);
}

Crowd::Member Crowd::Describe(const Walker& walker) {
    const Route& route = walker.route;
    const bool walks = !walker.stopped && walker.speed > 0 && route.Length() > ArrivalDistance;
    return {.position = route.Position(),
            .heading = walks ? Normalized(route.NextCorner() - route.Position()) : Vec2(0),
            .velocity = walker.velocity,
            .radius = walker.radius,
            .speed = walker.speed,
            .remaining = route.Length(),
            .slimness = Lerp(1.0f, Slimmest, Squeeze(walker))};
}

void Crowd::MeetNeighbours() {
    Area bounds{members[0].position, members[0].position};
    float widest = 0;
    for (const Member& member : members) {
        bounds = {glm::min(bounds.min, member.position), glm::max(bounds.max, member.position)};
        widest = std::max(widest, member.radius);
    }
    // A cell is at least as wide as the farthest reach of Meet, so home and the cells round it
    // hold every possible partner. With a widest radius of 0.5 that is 2.5; a crowd 320 across
    // gets cells of 5.
    const Vec2 cellSize =
        glm::max(Vec2(2 * widest + LookAhead), bounds.Size() / float{MostCellsAcross});

    // A rim of empty cells saves checking the edges.
    const glm::ivec2 cells = glm::ivec2(bounds.Size() / cellSize) + 3;
    firstInCell.reserve((MostCellsAcross + 3) * (MostCellsAcross + 3));
    firstInCell.assign(static_cast<std::size_t>(cells.x) * cells.y, Nobody);
    nextInCell.resize(members.size());

    // Each meets those filed before it, so that every pair meets once.
    for (int i = 0; i < std::ssize(members); ++i) {
        const glm::ivec2 cell = glm::ivec2((members[i].position - bounds.min) / cellSize) + 1;
        const int home = cell.y * cells.x + cell.x;
        for (const int row : {home - cells.x, home, home + cells.x}) {
            for (const int near : {row - 1, row, row + 1}) {
                for (int j = firstInCell[near]; j != Nobody; j = nextInCell[j]) {
                    Meet(members[i], members[j]);
                }
            }
        }
        // Filed only after its meetings, as the new head of the cell's list, so it never meets
        // itself.
        nextInCell[i] = firstInCell[home];
        firstInCell[home] = i;
    }
}

void Crowd::Meet(Member& a, Member& b) {
    const Vec2 offset = b.position - a.position;
    const float distanceSquared = glm::dot(offset, offset);
    const float touching = a.radius + b.radius;
    if (distanceSquared >= (touching + LookAhead) * (touching + LookAhead)) return;

    const float distance = std::sqrt(distanceSquared);
    Avoid(a, b, offset, distance);
    Avoid(b, a, -offset, distance);

    // One impatient walker is enough to slim the pair: radii of 0.5 at distance 0.8 overlap by
    // 0.2, but not at all once either slimness is 0.8 or less.
    const float overlap = touching * std::min(a.slimness, b.slimness) - distance;
    if (overlap <= 0) return;
    // Walkers on the same spot have no direction between them, so they part along a fixed unit
    // vector.
    const Vec2 apart = (distance > 0 ? offset / distance : Vec2(0.8f, 0.6f)) * overlap;
    const float shareOfA = a.Walks() == b.Walks() ? 0.5f
                           : a.Walks()            ? 1 - StanderYield
                                                  : StanderYield;
    a.shove -= apart * shareOfA;
    b.shove += apart * (1 - shareOfA);
}

void Crowd::Avoid(Member& self, const Member& other, Vec2 offset, float distance) {
    const float ahead = glm::dot(offset, self.heading);
    // A stander has a zero heading and returns here, which also keeps its speed, possibly 0, out
    // of the division below.
    if (ahead <= 0 || ahead >= self.remaining) return;
    const float touching = self.radius + other.radius;
    const float toTheLeft = glm::dot(offset, LeftOf(self.heading));
    if (std::abs(toTheLeft) >= touching) return;

    // Comes to 1 towards a stander and 0 behind a walker going the same way at the same speed.
    const float closing = ClampToUnit(1 - glm::dot(other.velocity, self.heading) / self.speed);
    const float nearness = Fraction(touching + LookAhead, touching, distance);
    const float urgency = closing * nearness * std::sqrt(1 - std::abs(toTheLeft) / touching);

    // Head on, both keep to their right and so pass each other.
    const float swerve = toTheLeft >= 0 ? -urgency : urgency;
    if (other.Walks()) {
        self.swerve += swerve;
    } else {
        self.standers += urgency;
        self.standersSwerve += swerve;
    }
}

Vec2 Crowd::WantedVelocity(Walker& walker, const Member& member, float seconds) {
    if (!member.Walks()) return Vec2(0);

    // Once impatient, it sticks to its last side with the full weight of the standers, whose
    // swerves to left and right could otherwise cancel out.
    float roundStanders = member.standers * walker.favouredSide;
    if (walker.impatience < KeepsSideFrom) {
        roundStanders = member.standersSwerve;
        if (roundStanders != 0) walker.favouredSide = std::copysign(1.0f, roundStanders);
    }
    const float swerve = (member.swerve + roundStanders) * SwerveStrength * (1 - Squeeze(walker));
    // The two parts are at right angles, so the sum is never zero; a swerve of 1 turns it 45
    // degrees.
    const Vec2 direction = glm::normalize(member.heading + LeftOf(member.heading) * swerve);

    // Braking from this speed takes half the remaining distance: with acceleration 40 and 0.1 left
    // it is 2, which stops within 0.05.
    const float canStillBrake = std::sqrt(walker.acceleration * member.remaining);
    return direction * std::min({walker.speed, canStillBrake, member.remaining / seconds});
}

void Crowd::Move(Walker& walker, const Member& member, float seconds) {
    const Vec2 wanted = WantedVelocity(walker, member, seconds);
    walker.velocity = member.Walks()
                          ? StepTowards(walker.velocity, wanted, walker.acceleration * seconds)
                          : Vec2(0);

    Vec2 step = walker.velocity * seconds;
    // The exponential closes the same share over a given time however that is split, about 62% in
    // 0.04 seconds, and never overshoots.
    if (member.shove != Vec2(0)) step += member.shove * (1 - std::exp(-Firmness * seconds));
    constexpr float Unnoticeable = 1e-4f;
    if (glm::length(step) > Unnoticeable) walker.route.SlideTo(member.position + step);

    // Measured along the route, so being shoved back counts as negative headway.
    const float headway = member.remaining - walker.route.Length();
    const bool hindered = member.Walks() && headway < PoorHeadway * glm::length(wanted) * seconds;
    const float change = (hindered ? seconds : -seconds) / PatienceSeconds;
    walker.impatience = ClampToUnit(walker.impatience + change);
}

}  // namespace engine
