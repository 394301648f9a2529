/*
 * Turns the text cells of one level into a typed row and refuses values outside their range. The
 * overloads build on each other: ReadBody takes the columns common to all units, ReadFighter adds
 * combat, ReadHero adds the skill's name, and the hero overloads add the skill's numbers. Checks
 * that compare two columns come after both are read. The first failure throws, so the row may be
 * left partly filled and should then be dropped.
 */
#include "game/data/tables/unit_row_reader.h"

#include <fmt/format.h>

using namespace UnitColumn;

namespace {

// The bound itself is allowed: with least 1, a cell of 1 passes and 0 throws "1 or more".
int IntFrom(int least, const TableRow& source, std::string_view column) {
    const int value = source.Int(column);
    source.Require(value >= least, column, fmt::format("{} or more", least));
    return value;
}

float PositiveFloat(const TableRow& source, std::string_view column) {
    const float value = source.Float(column);
    source.Require(value > 0, column, "more than 0");
    return value;
}

void ReadBody(const TableRow& source, BaseUpgradeData& row) {
    row.index = source.Int(INDEX);
    row.unitId = source.Enum<UnitID>(UNIT_ID);
    row.standingGroup = source.Enum<StandingGroup>(STANDING_GROUP);
    row.hp = IntFrom(1, source, HP);
    row.moveSpeed = PositiveFloat(source, MOVE_SPEED);
    row.findTargetType = source.Enum<AttackType>(FIND_TARGET_TYPE);
    row.price = IntFrom(0, source, PRICE);
    row.bodySize = PositiveFloat(source, BODY_SIZE);
    row.space = IntFrom(0, source, SPACE);
    row.spawnTime = source.Float(SPAWN_TIME);
}

void ReadFighter(const TableRow& source, SoldierUpgradeData& row) {
    ReadBody(source, row);
    row.damage = IntFrom(0, source, DAMAGE);
    row.attackSpeed = PositiveFloat(source, ATTACK_SPEED);
    // Needs no bound of its own: the checks below put it above twice the body size, which is
    // positive, and the view range at or above it.
    row.attackRange = source.Float(ATTACK_RANGE);
    row.triggerDamageMoment = PositiveFloat(source, TRIGGER_DAMAGE);
    row.viewRange = source.Float(VIEW_RANGE);

    // Only fighters are refused InRegion; a miner's row may hold it.
    source.Require(row.findTargetType != AttackType::InRegion, FIND_TARGET_TYPE,
                   "Nearest, LowHP or HighHP");
    // ATTACK_SPEED acts as a length of time here, not a rate. With 1.0, a trigger at 0.4 passes
    // and one at 1.0 throws.
    source.Require(row.triggerDamageMoment < row.attackSpeed, TRIGGER_DAMAGE,
                   "less than ATTACK_SPEED, or the blow never lands");
    // With a body size of 0.5, a range of 1.0 is refused and 1.25 passes.
    source.Require(row.attackRange > 2 * row.bodySize, ATTACK_RANGE, "more than twice BODY_SIZE");
    source.Require(row.viewRange >= row.attackRange, VIEW_RANGE, "ATTACK_RANGE or more");
}

void ReadHero(const TableRow& source, HeroUpgradeData& row, SkillName skill) {
    ReadFighter(source, row);
    row.skillName = source.Enum<SkillName>(SKILL);
    // The skill is fixed per hero, because the columns read next depend on it.
    source.Require(row.skillName == skill, SKILL, NameOf(skill));
}

// Shared by the two heroes with the Arrow skill. Fewer than two rays are refused.
SprayArrawSkillData ReadSpray(const TableRow& source) {
    return {.damage = IntFrom(0, source, SKILL_DAMAGE),
            .angle = PositiveFloat(source, SKILL_ANGLE),
            .numOfRay = IntFrom(2, source, SKILL_RAYS),
            .moveLength = PositiveFloat(source, SKILL_LENGTH),
            .arrowSpeed = PositiveFloat(source, SKILL_SPEED)};
}

}  // namespace

void ReadUnitRow(const TableRow& source, MinerUpgradeData& row) {
    ReadBody(source, row);
    row.production = IntFrom(1, source, PRODUCTION);
    row.capacity = IntFrom(1, source, CAPACITY);
    row.miningCapacityTime = PositiveFloat(source, MINING_CAPACITY);
}

void ReadUnitRow(const TableRow& source, SoldierUpgradeData& row) {
    ReadFighter(source, row);
    // Checked here and not in ReadBody, since miners and heroes may have NON_EFFECT.
    source.Require(row.standingGroup != StandingGroup::NON_EFFECT, STANDING_GROUP,
                   "LINE_1 or LINE_2");
}

void ReadUnitRow(const TableRow& source, Hero1UpgradeData& row) {
    ReadHero(source, row, SkillName::Arrow);
    row.skillData = ReadSpray(source);
}

void ReadUnitRow(const TableRow& source, Hero2UpgradeData& row) {
    ReadHero(source, row, SkillName::Spear);
    const float loss = source.Float(SKILL_DAMAGE_LOSS);
    // A fraction, not a percentage: 0.25 passes and 25 throws. Both 0 and 1 are allowed.
    source.Require(loss >= 0 && loss <= 1, SKILL_DAMAGE_LOSS, "a fraction from 0 to 1");
    row.skillData = {.damage = IntFrom(0, source, SKILL_DAMAGE),
                     .damageReducePercent = loss,
                     .length = PositiveFloat(source, SKILL_LENGTH),
                     .speed = PositiveFloat(source, SKILL_SPEED)};
}

void ReadUnitRow(const TableRow& source, Hero3UpgradeData& row) {
    ReadHero(source, row, SkillName::Arrow);
    row.skillData = ReadSpray(source);
}
