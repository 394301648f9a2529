/*
 * Keeps a line's soldiers in a list whose index is their slot, from which LineupField works out a
 * place on the ground.
 */
#include "game/battle/teams/rect_field.h"

#include <algorithm>

#include "engine/base/error.h"
#include "game/battle/units/soldier.h"

void RectField::Sort() {
    for (const Ref<Soldier>& soldier : soldiers) soldier->MoveToTeamPos();
}

void RectField::AddUnit(Soldier& soldier) { soldiers.emplace_back(soldier); }

void RectField::RemoveUnit(Soldier& soldier) {
    const int slot = SlotOf(soldier);
    if (slot < 0) return;
    At(soldiers, slot) = soldiers.back();
    soldiers.pop_back();
}

int RectField::SlotOf(const Soldier& soldier) const {
    const auto found = std::ranges::find(soldiers, &soldier, &Ref<Soldier>::Get);
    return found == soldiers.end() ? -1 : static_cast<int>(found - soldiers.begin());
}

// Slots 0, 1, 2 stand 0, -1, +1 steps aside, and 11 and 12 at -6 and +6. Slot 13 opens the next
// row at the middle, one step further back. The -1 of an unlisted soldier gives the same place as
// slot 0.
Vec3 LineupField::PlaceOf(int slot) const {
    constexpr int RowLength = 13;
    const int stepsAside = (slot % RowLength + 1) / 2 * (slot % 2 == 0 ? 1 : -1);
    const int stepsAhead = (1 - slot / RowLength) * direct;
    const Vec3 centre = coordinate + Vec3(size.x, 0, size.y) / 2.0f;
    return centre + space * Vec3(stepsAside, 0, stepsAhead);
}
