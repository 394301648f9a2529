/*
 * Holds a team's stance and its list of invaders. Attack, Defend and the stance button all end in
 * SetTeamState. Invaders arrive by two triggers: the buffer's queues them, and this object's moves
 * the whole queue into the list.
 */
#include "game/battle/teams/team_controller.h"

#include <algorithm>

#include "engine/base/error.h"
#include "engine/base/log_format.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "framework/ui/audio/audio_manager.h"
#include "game/battle/teams/invader_buffer.h"
#include "game/battle/tutorial_hooks.h"
#include "game/battle/units/soldier.h"

void TeamController::OnCreate() { invaders.reserve(UsualCrowd); }

void TeamController::SetTeamState(TeamState value) {
    // Compared before the assignment below, which would make the two equal. Asking for ATTACK
    // twice leaves the flag false after the second call.
    hasUpdateTeamState = value != teamState;
    teamState = value;
}

void TeamController::Attack() {
    TakeStance(TeamState::ATTACK, attackStateSfxID, " ATTACK =====================>");
}

void TeamController::Defend() {
    TakeStance(TeamState::DEFENCE, defenceStateSfxID, " DEFENCDE <<=====================");
}

void TeamController::TakeStance(TeamState stance, const std::string& sound,
                                std::string_view logText) {
    if (enableSound) Utilities::Components::AudioManager::TryPlaySFX(sound, 1);
    SetTeamState(stance);
    Log::Info("{}{}", Object().Name(), logText);
}

void TeamController::ChangeTeamState() {
    IsStateAttack() ? Defend() : Attack();
    // Looked up after the switch, so the button shows the new stance: index 0 for DEFENCE, 1 for
    // ATTACK.
    m_AttackDefence->picture = At(attack_defence, teamState);
    m_AttackDefenceBG->picture = At(attack_defenceBG, teamState);
    m_NameState->SetText(IsStateAttack() ? "ATTACK" : "DEFENCE");
    TutorialHooks::CompleteCurrentStep();
}

void TeamController::AddInvader(Soldier& soldier) { invaders.emplace_back(soldier); }

void TeamController::RemoveInvader(Soldier& soldier) {
    std::erase(invaders, &soldier);
    buffer->RemoveInvaderBuffer(soldier);
}

void TeamController::CollectInvaders() {
    std::vector<Ref<Soldier>>& waiting = buffer->invaderBuffers;
    invaders.insert(invaders.end(), waiting.begin(), waiting.end());
    waiting.clear();
}

void TeamController::OnEntered(Collider& other) {
    Soldier* soldier = other.Object().Find<Soldier>();
    if (!soldier) return;
    // The queue is emptied first, as this soldier is probably in it. The count then adds it only
    // if it was not, which keeps it from being listed twice.
    CollectInvaders();
    if (std::ranges::count(invaders, soldier, &Ref<Soldier>::Get) == 0) AddInvader(*soldier);
}

// Only the list changes here. The soldier keeps its mark until it leaves the buffer's trigger as
// well.
void TeamController::OnExited(Collider& other) {
    if (const Soldier* soldier = other.Object().Find<Soldier>()) std::erase(invaders, soldier);
}
