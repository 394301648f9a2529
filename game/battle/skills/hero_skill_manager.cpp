/*
 * Turns charge points into queued uses of a hero's skill: each charge raises the rate event, and a
 * full one adds a pointer to the queue and starts over at zero.
 */
#include "game/battle/skills/hero_skill_manager.h"

#include <algorithm>

#include "engine/base/error.h"

float SkillTrigger::Rate() const {
    return static_cast<float>(currentTriggerValue) / static_cast<float>(max);
}

void SkillTrigger::UpdateTrigger(int v) {
    // Surplus points are lost: at 3 of 4, a charge of 2 gives 4, so the rate never passes 1.
    currentTriggerValue = std::min(currentTriggerValue + v, max);
}

void SkillTrigger::FireTrigger() { throw NotImplemented(); }

Skill& HeroSkillQueue::DequeueSkill() {
    Skill& oldest = *At(queuedSkills, 0);
    queuedSkills.erase(queuedSkills.begin());
    return oldest;
}

int HeroSkillQueue::GetSkillCount(int skillId) const {
    return static_cast<int>(std::ranges::count(queuedSkills, skillId, &Skill::id));
}

void HeroSkillManager::UpdateTrigger(int /*skillId*/, int v) {
    if (gotSkills.empty()) return;
    Skill& skill = gotSkills.front();
    skill.UpdateTriggerAttribute(v);
    HeroSkillRateEvent.Raise(skill.SkillRate());
    if (!skill.IsUsable()) return;
    heroSkillQueue.AddSkill(skill);
    skill.ResetTrigger();
}
