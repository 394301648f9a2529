#pragma once

#include <list>
#include <vector>

#include "engine/base/event.h"

/// What makes a skill ready.
class ISkillTrigger {
public:
    virtual bool IsAvailable() const = 0;

    /// How near to ready it is, from 0 to 1.
    virtual float Rate() const = 0;
    virtual void UpdateTrigger(int v) = 0;
    virtual void ResetTrigger() = 0;

    /// Not offered: throws.
    virtual void FireTrigger() = 0;

protected:
    ~ISkillTrigger() = default;
};

/// Ready after a number of charge points.
class SkillTrigger final : public ISkillTrigger {
public:
    explicit SkillTrigger(int max) : max(max) {}

    bool IsAvailable() const override { return currentTriggerValue >= max; }
    float Rate() const override;
    void UpdateTrigger(int v) override;
    void ResetTrigger() override { currentTriggerValue = 0; }
    void FireTrigger() override;

private:
    int max;
    int currentTriggerValue = 0;
};

/// The charge of one skill.
class Skill {
public:
    static constexpr int FullCharge = 4;

    int id = 0;

    bool IsUsable() const { return skillTrigger.IsAvailable(); }
    float SkillRate() const { return skillTrigger.Rate(); }
    void Fire() { ResetTrigger(); }
    void ResetTrigger() { skillTrigger.ResetTrigger(); }
    void UpdateTriggerAttribute(int v) { skillTrigger.UpdateTrigger(v); }

private:
    SkillTrigger skillTrigger{FullCharge};
};

/// The charged skills that wait to be used, an entry for each full charge.
class HeroSkillQueue {
public:
    HeroSkillQueue() { queuedSkills.reserve(Skill::FullCharge); }

    bool IsEmpty() const { return queuedSkills.empty(); }
    void AddSkill(Skill& skill) { queuedSkills.push_back(&skill); }

    /// Takes the oldest. Throws when there is none.
    Skill& DequeueSkill();
    int GetSkillCount(int skillId) const;

private:
    std::vector<Skill*> queuedSkills;
};

/// Charges a hero's skill, and queues it each time it is full. Only the first skill ever charges.
class HeroSkillManager {
public:
    Event<float> HeroSkillRateEvent;  ///< The rate after each charge, before a full one is reset.

    HeroSkillQueue& GetHeroSkillQueue() { return heroSkillQueue; }

    void AddSkill(int /*skillId*/) { gotSkills.emplace_back(); }
    void UpdateTrigger(int skillId, int v);
    float SkillRate() const { return gotSkills.empty() ? 0 : gotSkills.front().SkillRate(); }

private:
    std::list<Skill> gotSkills;  // The queue points into it.
    HeroSkillQueue heroSkillQueue;
};
