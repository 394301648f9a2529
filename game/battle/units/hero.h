#pragma once

#include <memory>
#include <string>
#include <vector>

#include "game/battle/selectable.h"
#include "game/battle/skills/hero_skill_manager.h"
#include "game/battle/states/hero_states.h"
#include "game/battle/units/hero_interface.h"
#include "game/battle/units/soldier.h"

/// A side's one special unit. It ignores the stance and guards the point it is sent to, and every
/// few blows charge its skill.
class Hero : public Soldier, public IHero, public ISelectable, public IPickSound {
public:
    Event<> heroDieEvent;            ///< At the end of the death of the player's hero.
    Event<int, int> HPChangedEvent;  ///< The hit points and their maximum.
    std::string selectedSfxID;
    Ref<SceneObject> selectionMark;

    /// Flat rings of unit size, scaled to the two ranges.
    Ref<SceneObject> attackRangeGO;
    Ref<SceneObject> viewRangeGO;

    Ref<SceneObject> selectionWrapperGO;  ///< Active for the player's hero only.
    std::vector<Ref<BaseAttack>> passiveSkillCollection;
    std::vector<Ref<BaseAttack>> activeSkillCollection;  ///< Gathered at each load.
    std::shared_ptr<Picture> heroAvatar;                 ///< Taken at each load.
    std::shared_ptr<Picture> heroSkillAvatar;

    void Load(const BaseUpgradeData& unitData) override;

    /// A hero keeps the model of its template.
    void SetModel(UnitID /*unitID*/, TeamID /*team*/) override {}
    void SetTeamRelateData(TeamID team) override;
    void SetHP(int value) override;
    void SetAttackRange(float value) override;
    void SetViewRange(float value) override;
    void EndDie() override;

    /// Sends it to a point, which it then guards. It takes effect at once, also during a move.
    void OrderMove(Vec3 point);

    Vec3 Destination() const override { return destination; }
    void SetDestination(Vec3 value) override { destination = value; }
    bool IsEnterDefenceArea() const override;
    bool IsInDefenceArea(Vec3 point) const override;

    /// The nearest opposing unit or tower within `ranger` of its destination; `origin` is not used.
    ITargetable* FindTargetInArear(Vec3 origin, float ranger) const;
    ITargetable* FindTargetInDefenceArea() const override;

    UnitState& UnitSpawnState() override { return heroStates->spawn; }
    UnitState& GetHeroMoveToPositionState() override { return heroStates->moveToPosition; }
    UnitState& GetHeroExecuteSkillState() override { return heroStates->executeSkill; }
    UnitState& GetHeroAreaDefendState() override { return heroStates->areaDefend; }

    // Skills. The charge and the queue last from one life to the next.

    HeroSkillManager& GetHeroSkillManager() { return *skillManager; }
    HeroSkillQueue& GetHeroSkillQueue() override { return skillManager->GetHeroSkillQueue(); }
    bool HasAvailableSkill() override { return !GetHeroSkillQueue().IsEmpty(); }

    /// Adds one point of charge.
    void OnCommand() { skillManager->UpdateTrigger(0, 1); }

    void AttachSkill();
    BaseAttack* GetAttackSystemByID(int attackId) const override;
    using Soldier::SwichAttackSystem;
    void SwichAttackSystem(int attackId) override;

    void OnSelect() override;
    void OnDeselect() override;

    /// Not offered: throws.
    void MakePickSound() override;

private:
    struct HeroStates {
        HeroSpawnState spawn;
        HeroMoveToPositionState moveToPosition;
        HeroExecuteSkillState executeSkill;
        HeroAreaDefendState areaDefend;
    };

    void OnCreate() override { skillManager->AddSkill(0); }
    void OnDisable() override;

    void LoadSkill(const BaseUpgradeData& row);
    void LeaveSelection();

    Transient<HeroStates> heroStates;
    Transient<HeroSkillManager> skillManager;
    Vec3 destination{0};
};
