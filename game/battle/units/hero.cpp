/*
 * Adds to the soldier a guarded point, a skill and the player's selection. A load first gathers
 * the attack systems below the object, since the skill's stats are then written into one of them.
 * Orders and target searches work from the destination, not from where the hero stands. On the way
 * back to the pool the listeners are dropped and the normal attack is put back, so that the next
 * life starts clean of both.
 */
#include "game/battle/units/hero.h"

#include "engine/base/error.h"
#include "framework/ui/audio/audio_manager.h"
#include "game/battle/combat/unit_extensions.h"
#include "game/battle/computer/hero_ai.h"
#include "game/battle/game_manager.h"
#include "game/battle/skills/spear_throw_skill.h"
#include "game/battle/skills/spray_arrow_skill.h"
#include "game/data/game_data.h"

namespace {

template <class Skill>
Skill& SkillOf(const Hero& hero) {
    // Null comes both from a missing id and from a system of another class, so either one throws.
    auto* skill = dynamic_cast<Skill*>(hero.GetAttackSystemByID(IHero::SkillAttackId));
    if (!skill) throw Error("{} lacks the skill that its row describes", hero.Describe());
    return *skill;
}

void ScaleRing(const Ref<SceneObject>& ring, float range) {
    // The range is a radius and the scale a diameter: a range of 6 gives a ring 12 wide.
    if (ring) ring->SetLocalScale({2 * range, 2 * range, 1});
}

void Show(const Ref<SceneObject>& object, bool shown) {
    if (object) object->SetActive(shown);
}

}  // namespace

void Hero::Load(const BaseUpgradeData& unitData) {
    // Must come before LoadSkill, which looks the skill up in the list gathered here.
    AttachSkill();
    Soldier::Load(unitData);
    heroAvatar = GameData::Current().hardData.GetUnitAvatar(id, 0);
    LoadSkill(unitData);
}

void Hero::LoadSkill(const BaseUpgradeData& row) {
    if (const auto* first = dynamic_cast<const Hero1UpgradeData*>(&row)) {
        auto& skill = SkillOf<SprayArrowSkill>(*this);
        skill.Load(first->skillData);
        // The hand belongs to the model, so the model must be in place before this row is loaded.
        skill.projectileStartPos = unitModel->lefttHand;
    } else if (const auto* second = dynamic_cast<const Hero2UpgradeData*>(&row)) {
        SkillOf<SpearThrowSkill>(*this).Load(second->skillData);
    } else if (const auto* third = dynamic_cast<const Hero3UpgradeData*>(&row)) {
        SkillOf<SprayArrowSkill>(*this).Load(third->skillData);
    }
}

void Hero::SetTeamRelateData(TeamID team) {
    Soldier::SetTeamRelateData(team);
    const bool isPlayers = team == TeamID::PLAYER;
    // Only the opponent's hero is handed to the computer; the rings and the selection below are
    // for the player's.
    if (!isPlayers) HeroAI::Instance()->BindHero(this);
    Show(attackRangeGO, isPlayers);
    Show(viewRangeGO, isPlayers);
    Show(selectionWrapperGO, isPlayers);
}

void Hero::SetHP(int value) {
    Soldier::SetHP(value);
    HPChangedEvent.Raise(value, MaxHp());
}

void Hero::SetAttackRange(float value) {
    Soldier::SetAttackRange(value);
    ScaleRing(attackRangeGO, value);
}

void Hero::SetViewRange(float value) {
    Soldier::SetViewRange(value);
    ScaleRing(viewRangeGO, value);
}

void Hero::EndDie() {
    // Raised before the release to the pool, because OnDisable removes the listeners.
    if (teamID == TeamID::PLAYER) heroDieEvent.Raise();
    LeaveSelection();
    Soldier::EndDie();
}

// The respawned hero is likely this very object, and a tap must find it unselected.
void Hero::LeaveSelection() {
    ISelection* selection = GameManager::Instance()->selection.Get();
    ISelectable* selected = selection ? selection->Selection() : nullptr;
    if (selected && selected == selectionWrapperGO->Find<ISelectable>()) {
        selection->Deselect(*selected);
    }
}

void Hero::OnDisable() {
    Soldier::OnDisable();
    OnDeselect();
    heroDieEvent.RemoveAll();
    skillManager->HeroSkillRateEvent.RemoveAll();
    // The hero may have died with its skill switched in.
    if (BaseAttack* normal = GetAttackSystemByID(NormalAttackId)) SwichAttackSystem(normal);
}

void Hero::OrderMove(Vec3 point) {
    // Set before the state changes, because the defence area is measured from this point.
    SetDestination(point);
    MoveToPos(point);
    ChangeState(GetHeroMoveToPositionState());
}

bool Hero::IsEnterDefenceArea() const { return IsInDefenceArea(Position()); }

bool Hero::IsInDefenceArea(Vec3 point) const { return Distance(point, destination) <= ViewRange(); }

ITargetable* Hero::FindTargetInArear(Vec3 /*origin*/, float ranger) const {
    // Searching round the destination keeps the hero from being lured away step by step: an enemy
    // beside it but outside the circle is not chosen.
    return UnitExtensions::FindTargetInArear(*this, destination, ranger);
}

ITargetable* Hero::FindTargetInDefenceArea() const {
    return FindTargetInArear(destination, ViewRange());
}

void Hero::AttachSkill() {
    // This finds the normal attack as well as the skill, so GetAttackSystemByID can return either.
    const std::vector<BaseAttack*> systems = Object().FindAllBelow<BaseAttack>();
    activeSkillCollection.assign(systems.begin(), systems.end());
}

BaseAttack* Hero::GetAttackSystemByID(int attackId) const {
    for (const Ref<BaseAttack>& system : activeSkillCollection) {
        if (system && system->id == attackId) return system.Get();
    }
    return nullptr;
}

void Hero::SwichAttackSystem(int attackId) { SwichAttackSystem(GetAttackSystemByID(attackId)); }

void Hero::OnSelect() {
    Utilities::Components::AudioManager::TryPlaySFX(selectedSfxID, 3);
    Show(selectionMark, true);
}

void Hero::OnDeselect() {
    // Whoever shows the hit points has to subscribe again after each selection.
    HPChangedEvent.RemoveAll();
    Show(selectionMark, false);
}

void Hero::MakePickSound() { throw NotImplemented(); }
