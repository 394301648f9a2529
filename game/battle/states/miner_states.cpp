/*
 * Runs a miner's round between the mine and its house. While producing, it waits until there is a
 * mine, picks one, walks there and digs; going home, it walks to the house and then looks for a
 * mine again. The chosen mine is kept on the miner by `SetMiningResource`, and the walk to the
 * mine depends on it being there.
 */
#include "game/battle/states/miner_states.h"

#include "engine/base/log.h"
#include "game/battle/field/mine.h"
#include "game/battle/units/miner_interface.h"
#include "game/battle/units/soldier_interface.h"
#include "game/data/game_constant.h"

using namespace GameConstant;

namespace {

IMiner& MinerOf(ISoldier& context) { return dynamic_cast<IMiner&>(context); }

}  // namespace

std::string_view MinerIdleState::ID() const { return IDLE_SUBSTATE_ID; }

void MinerIdleState::Begin(ISoldier& context) {
    context.ResetAnimTrigger(BACKHOME_ANIMATION_STATE);
    context.ChangeAnim(IDLE_ANIMATION_STATE);
}

void MinerIdleState::OnUpdate(UnitState& /*owner*/, ISoldier& context) {
    if (!MinerOf(context).CheckAllMinerEmpty()) Complete();
}

std::string_view FindMineState::ID() const { return FIND_MINE_SUBSTATE_ID; }

void FindMineState::OnUpdate(UnitState& /*owner*/, ISoldier& context) {
    IMiner& miner = MinerOf(context);
    // Only an earlier update can have filled this, since `Begin` clears it.
    if (resource) {
        miner.SetMiningResource(resource.Get());
        return Complete();
    }
    resource = miner.FindResource();
    if (resource) return;
    Log::Info(" !!! My team ran out resource !!!");
    // Going home also serves as the wait for a new mine, because that state searches again once
    // the miner arrives.
    context.ChangeState(miner.UnitMoveBackHouseState());
}

std::string_view MoveToMineState::ID() const { return MOVE_TO_MINE_SUBSTATE_ID; }

void MoveToMineState::Begin(ISoldier& context) {
    context.ResetAnimTrigger(IDLE_ANIMATION_STATE);
    context.ChangeAnim(WALK_ANIMATION_STATE);
    MinerOf(context).MoveToMine();
}

void MoveToMineState::OnUpdate(UnitState& /*owner*/, ISoldier& context) {
    if (!context.HasArrive()) return;
    context.StopMove();
    context.FaceToTarget(MinerOf(context).MiningResource()->Position());
    Complete();
}

std::string_view MiningState::ID() const { return MINING_SUBSTATE_ID; }

void MiningState::Begin(ISoldier& context) {
    context.ResetAnimTrigger(WALK_ANIMATION_STATE);
    context.ChangeAnim(MINING_ANIMATION_STATE);
}

// This step never completes itself, so `Mining` is called on each update until the miner changes
// state.
void MiningState::OnUpdate(UnitState& /*owner*/, ISoldier& context) { MinerOf(context).Mining(); }

void MinerSpawnState::OnEnter(ISoldier& context) {
    if (context.GetTeamID() == TeamID::PLAYER) context.MakeSpawnSound();
    context.FaceToOpponentTeam();
    context.ChangeAnim(IDLE_ANIMATION_STATE);
}

void MinerSpawnState::OnUpdate(ISoldier& context) {
    context.ChangeState(MinerOf(context).UnitProducingState());
}

MinerProducingState::MinerProducingState() {
    SetSubstates({&minerIdleState, &minerFindMineState, &minerMoveToMineState, &minerMiningState});
}

void MinerProducingState::OnUpdate(ISoldier& context) {
    if (!LeaveIfBattleEnded(context)) UnitState::OnUpdate(context);
}

void MinerMoveBackHouseState::OnEnter(ISoldier& context) {
    context.ResetAnimTrigger(MINING_ANIMATION_STATE);
    context.ChangeAnim(BACKHOME_ANIMATION_STATE);
}

void MinerMoveBackHouseState::OnUpdate(ISoldier& context) {
    IMiner& miner = MinerOf(context);
    // The order to walk comes before the arrival test, as a miner fresh from digging may still
    // count as arrived at the mine.
    miner.MoveBackHouse();
    if (!context.HasArrive()) return;
    context.StopMove();
    // With no mine to be found the miner stays in this state and asks again on the next update.
    // The load is handed in only on leaving.
    if (IResource* mine = miner.FindResource()) {
        miner.SetMiningResource(mine);
        context.ChangeState(miner.UnitProducingState());
    }
}

void MinerMoveBackHouseState::OnExit(ISoldier& context) { MinerOf(context).Submit(); }
