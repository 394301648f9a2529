#pragma once

#include <vector>

#include "engine/base/color.h"
#include "engine/scene/component.h"

class Soldier;

/// The ground on which one standing line of a team forms up.
class RectField : public Component {
public:
    Vec3 coordinate{0};  ///< The corner with the lowest x and z.
    Vec2 size{0};        ///< Along x and z.
    Color debugLineColor;
    float space = 3;  ///< Between neighbouring slots.

    /// Where the soldier belongs.
    virtual Vec3 GetField(const Soldier& /*soldier*/) const { return Vec3(0); }

    /// Sends every soldier to its place.
    virtual void Sort();

    void AddUnit(Soldier& soldier);

    /// The last soldier takes over the freed slot, so that no other has to move.
    void RemoveUnit(Soldier& soldier);

protected:
    /// The soldier's index, or -1.
    int SlotOf(const Soldier& soldier) const;

private:
    std::vector<Ref<Soldier>> soldiers;
};

/// Rows of 13 that fill from the middle outwards, front row first.
class LineupField : public RectField {
public:
    int direct = 1;  ///< The way the rows face along z.

    Vec3 GetField(const Soldier& soldier) const override { return PlaceOf(SlotOf(soldier)); }
    Vec3 PlaceOf(int slot) const;
};
