/*
 * Looks up what the player sees of units and skills, in two ways. Portraits and type icons are
 * found by position, so their lists must keep the order of the enums. Names, descriptions and
 * unlock stages are found by a linear search on a key, where the first match wins.
 */
#include "game/data/hard_data.h"

#include <algorithm>

#include "engine/base/error.h"
#include "game/data/game_utilities.h"

namespace {

/// The first record with that key, or an empty one.
template <class Record, class Key>
const Record& FirstOrEmpty(const std::vector<Record>& records, Key Record::* field, Key key) {
    // Static because callers return references into it, which would dangle with a local record.
    static const Record empty;
    const auto record = std::ranges::find(records, key, field);
    return record == records.end() ? empty : *record;
}

}  // namespace

const std::shared_ptr<Picture>& HardData::GetUnitAvatar(UnitID unitID, int evolve) const {
    // `MELEE_1` has the value 2, so its portraits are element 1; `evolve` then counts from 0.
    return At(At(unitAvatar, UnitIndex(unitID)).Avatars, evolve).avatar;
}

const std::shared_ptr<Picture>& HardData::GetUnitAvatarLock(UnitID unitID, int evolve) const {
    return At(At(unitAvatar, UnitIndex(unitID)).Avatars, evolve).avatarLock;
}

const std::shared_ptr<Picture>& HardData::GetUnitType(UnitID unitID) const {
    return At(unitTypes, GameUtilities::GetUnitType(unitID));
}

const std::string& HardData::GetSkillDescription(SkillName skillName) const {
    return FirstOrEmpty(skillDescriptions, &SkillDescription::skillName, skillName).description;
}

const std::shared_ptr<Picture>& HardData::GetSkillAvatar(SkillName skillName) const {
    return FirstOrEmpty(skillDescriptions, &SkillDescription::skillName, skillName).avatar;
}

const std::string& HardData::GetUnitName(UnitID unitID) const {
    return FirstOrEmpty(unitBaseDatas, &UnitBaseData::id, unitID).unitName;
}

int HardData::GetUnlockState(UnitID unitID) const {
    return FirstOrEmpty(unitBaseDatas, &UnitBaseData::id, unitID).unlockStage;
}
