/*
 * Runs a unit's substates as a ring. Entering the state stores the context and starts the first
 * substate. Each update goes to the current one, which moves the ring on through Complete, Cancel
 * or ChangeState. These pass through SwitchState, so a substate loses its owner pointer before its
 * successor begins.
 */
#include "game/battle/states/unit_state.h"

#include <algorithm>

#include "game/battle/game_manager.h"
#include "game/battle/states/switch_state.h"
#include "game/battle/units/soldier_interface.h"

void UnitSubstate::OnEnter(UnitState& owner, ISoldier& context) {
    // Set before Begin, since a substate that completes there needs its owner.
    unitState = &owner;
    Begin(context);
}

void UnitSubstate::Complete() {
    if (unitState) unitState->NextState();
}

void UnitSubstate::Cancel() {
    if (unitState) unitState->Replay();
}

void UnitSubstate::ChangeState(std::string_view otherSubstateId, bool recallSeft) {
    if (unitState) unitState->ChangeSubstate(otherSubstateId, recallSeft);
}

void UnitState::OnEnter(ISoldier& context) {
    currentContext = &context;
    Replay();
}

void UnitState::OnUpdate(ISoldier& context) {
    if (currentSubstate) currentSubstate->OnUpdate(*this, context);
}

// Clearing the substate lets the next OnEnter begin the first one afresh, as Replay skips one that
// is current. The dropped substate keeps its owner pointer, but without a context its late calls
// change nothing.
void UnitState::Abandon() {
    currentContext = nullptr;
    currentSubstate = nullptr;
}

void UnitState::ChangeSubstate(UnitSubstate& newState, ISoldier& context, bool recallSeft) {
    SwitchState(currentSubstate, newState, recallSeft, *this, context);
}

void UnitState::ChangeSubstate(std::string_view stateId, bool recallSeft) {
    const auto found = std::ranges::find(unitSubstates, stateId, &UnitSubstate::ID);
    if (currentContext && found != unitSubstates.end()) {
        ChangeSubstate(**found, *currentContext, recallSeft);
    }
}

// With A, B and C, B leads to C, and C through Replay to A. A current substate that is no longer
// listed also leads to A.
void UnitState::NextState() {
    auto next = std::ranges::find(unitSubstates, currentSubstate);
    if (next != unitSubstates.end()) ++next;
    if (next == unitSubstates.end()) return Replay();
    if (currentContext) ChangeSubstate(**next, *currentContext);
}

void UnitState::Replay() {
    if (currentContext && !unitSubstates.empty()) {
        ChangeSubstate(*unitSubstates.front(), *currentContext);
    }
}

// NextState searches from the front, so in A, B, A, C the second A would lead to B again and C
// would never be reached.
void UnitState::AddSubstate(UnitSubstate& substate) {
    if (std::ranges::count(unitSubstates, &substate) == 0) unitSubstates.push_back(&substate);
}

void UnitState::RemoveSubstate(UnitSubstate& substate) { std::erase(unitSubstates, &substate); }

bool UnitState::LeaveIfBattleEnded(ISoldier& context) {
    const GameManager& battle = *GameManager::Instance();
    if (battle.GetGameState() != GameState::END_BATTLE) return false;
    const bool lost = battle.FailTeamId() == context.GetTeamID();
    context.ChangeState(lost ? context.LostState() : context.WinState());
    return true;
}
