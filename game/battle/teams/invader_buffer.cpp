/*
 * Marks soldiers as they enter the trigger and queues them until TeamController::CollectInvaders
 * empties the queue.
 */
#include "game/battle/teams/invader_buffer.h"

#include "game/battle/teams/team_controller.h"
#include "game/battle/units/soldier.h"

void InvaderBuffer::OnCreate() { invaderBuffers.reserve(UsualCrowd); }

void InvaderBuffer::AddInvaderBuffer(Soldier& soldier) {
    soldier.SetIsStayInOpponentField(true);
    invaderBuffers.emplace_back(soldier);
}

void InvaderBuffer::RemoveInvaderBuffer(Soldier& soldier) {
    soldier.SetIsStayInOpponentField(false);
    std::erase(invaderBuffers, &soldier);
}

void InvaderBuffer::OnEntered(Collider& other) {
    if (Soldier* soldier = other.Object().Find<Soldier>()) AddInvaderBuffer(*soldier);
}

// Goes through the controller because the soldier may have been collected already. RemoveInvader
// clears both lists and calls back into RemoveInvaderBuffer, which takes off the mark.
void InvaderBuffer::OnExited(Collider& other) {
    if (Soldier* soldier = other.Object().Find<Soldier>()) teamController->RemoveInvader(*soldier);
}
