#pragma once

#include <cstddef>

#include "engine/base/math.h"
#include "game/data/identifiers.h"

inline namespace engine {
class SceneObject;
}
class Hero;
class House;
class ISelectable;

namespace Playtest {

class Finger;

/// The player's orders in a battle, each as the next press that leads to it: training a soldier
/// first takes a tap on its house. Each gives whether it pressed anything, and none presses twice.
class BattleOrders {
public:
    explicit BattleOrders(Finger& finger) : finger(finger) {}

    /// Presses nothing unless there is gold and room for the unit.
    bool Train(UnitID unit);

    /// Presses nothing unless there is gold for it and the town hall is idle.
    bool RaiseAge();

    bool TakeStance(bool attack);
    bool SendHero(const Hero& hero, Vec3 point);

    /// The units that wait in the house which trains that one.
    static int QueueLength(UnitID unit);

    /// Whether the house which trains that unit is the selected one.
    static bool IsHouseOpen(UnitID unit);

    static bool IsRaisingAge();
    static bool IsSelected(const ISelectable& selectable);

private:
    bool TapIn(const House& house, SceneObject& control);
    bool Select(const SceneObject& object, float height);
    bool TapField(Vec3 point);

    Finger& finger;
    std::size_t selectingTaps = 0;
};

}  // namespace Playtest
