/*
 * Logs the hero's name with a description of its base attack, then hands the order on through
 * `OnCommand`.
 */
#include "game/battle/skills/skill_command.h"

#include <fmt/format.h>

#include "engine/base/log.h"
#include "game/battle/combat/base_attack.h"
#include "game/battle/units/hero.h"

BaseSkillCommand::BaseSkillCommand(Hero& hero) : hero(hero) {}

void BaseSkillCommand::Execute() {
    Log::Info(fmt::format("HERO: {} just fire skill {}", hero->Object().Name(),
                          hero->baseAttack->Describe()));
    hero->OnCommand();
}
