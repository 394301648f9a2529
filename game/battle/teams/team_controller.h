#pragma once

#include <array>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/physics/collider.h"
#include "engine/scene/component.h"

inline namespace engine {
class Image;
class Label;
class Picture;
}  // namespace engine

class InvaderBuffer;
class Soldier;

enum class TeamState { DEFENCE, ATTACK };

class ITeamController {
public:
    virtual TeamState GetTeamState() const = 0;
    virtual void SetTeamState(TeamState value) = 0;
    virtual void Attack() = 0;
    virtual void Defend() = 0;
    virtual bool IsStateAttack() const = 0;

protected:
    ~ITeamController() = default;
};

class IInvaderDetector {
public:
    virtual const std::vector<Ref<Soldier>>& Invaders() const = 0;
    virtual void AddInvader(Soldier& soldier) = 0;
    virtual void RemoveInvader(Soldier& soldier) = 0;
    virtual bool HasInvader() const = 0;

protected:
    ~IInvaderDetector() = default;
};

/// A team's stance, and the opposing soldiers in its half. Those wait in the `InvaderBuffer` until
/// one of them comes as far as the trigger on this object; then all count as invaders.
class TeamController : public Component,
                       public ITeamController,
                       public IInvaderDetector,
                       public TriggerListener {
public:
    std::string attackStateSfxID;
    std::string defenceStateSfxID;
    Ref<SceneObject> heroSpawnPosTF;
    Ref<InvaderBuffer> buffer;
    bool enableSound = false;

    /// The stance button's icon and face, by `TeamState`, and where they show.
    std::array<std::shared_ptr<Picture>, 2> attack_defence;
    std::array<std::shared_ptr<Picture>, 2> attack_defenceBG;
    Ref<Image> m_AttackDefence;
    Ref<Image> m_AttackDefenceBG;
    Ref<Label> m_NameState;

    TeamState GetTeamState() const override { return teamState; }
    void SetTeamState(TeamState value) override;
    void Attack() override;
    void Defend() override;
    bool IsStateAttack() const override { return teamState == TeamState::ATTACK; }
    bool IsStateDefend() const { return teamState == TeamState::DEFENCE; }

    /// Whether the latest request changed the stance.
    bool HasUpdateTeamState() const { return hasUpdateTeamState; }

    /// The player's stance button.
    void ChangeTeamState();

    const std::vector<Ref<Soldier>>& Invaders() const override { return invaders; }
    bool HasInvader() const override { return !invaders.empty(); }
    void AddInvader(Soldier& soldier) override;

    /// From the buffer too, which clears its mark.
    void RemoveInvader(Soldier& soldier) override;
    void CollectInvaders();

private:
    void OnCreate() override;
    void OnEntered(Collider& other) override;
    void OnExited(Collider& other) override;

    void TakeStance(TeamState stance, const std::string& sound, std::string_view logText);

    TeamState teamState = TeamState::DEFENCE;
    std::vector<Ref<Soldier>> invaders;
    bool hasUpdateTeamState = false;
};
