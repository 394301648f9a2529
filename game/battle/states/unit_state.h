#pragma once

#include <initializer_list>
#include <string_view>
#include <vector>

class ISoldier;
class UnitState;

/// One step of a `UnitState`: a walk, a search, a blow.
class UnitSubstate {
public:
    UnitSubstate() = default;
    UnitSubstate(const UnitSubstate&) = delete;
    UnitSubstate& operator=(const UnitSubstate&) = delete;
    virtual ~UnitSubstate() = default;

    /// Empty unless another substate switches to it by name.
    virtual std::string_view ID() const { return {}; }

    void OnEnter(UnitState& owner, ISoldier& context);
    void OnExit(UnitState& /*owner*/, ISoldier& /*context*/) { unitState = nullptr; }
    virtual void OnUpdate(UnitState& /*owner*/, ISoldier& /*context*/) {}

protected:
    /// Its own part of the entry. It may already complete.
    virtual void Begin(ISoldier& /*context*/) {}

    /// On to the next substate.
    void Complete();

    /// Back to the first substate.
    void Cancel();
    void ChangeState(std::string_view otherSubstateId, bool recallSeft = false);

private:
    UnitState* unitState = nullptr;
};

/// The upper level of a unit's state machine. It runs its substates one at a time, round and round,
/// and starts at the first each time it is entered.
class UnitState {
public:
    UnitState() = default;
    UnitState(const UnitState&) = delete;
    UnitState& operator=(const UnitState&) = delete;
    virtual ~UnitState() = default;

    virtual void OnEnter(ISoldier& context);

    /// The running substate is dropped, not exited.
    virtual void OnExit(ISoldier& /*context*/) { Abandon(); }
    virtual void OnUpdate(ISoldier& context);

    /// Stops running without the effects of an exit, for a unit that is taken off the field.
    void Abandon();

    const UnitSubstate* CurrentSubstate() const { return currentSubstate; }
    void ChangeSubstate(UnitSubstate& newState, ISoldier& context, bool recallSeft = false);

    /// An id that no substate bears changes nothing.
    void ChangeSubstate(std::string_view stateId, bool recallSeft = false);
    void NextState();
    void Replay();

    /// One that is listed already is not added again.
    void AddSubstate(UnitSubstate& substate);
    void RemoveSubstate(UnitSubstate& substate);

protected:
    /// The substates in the order they run. They are members of the derived state.
    void SetSubstates(std::initializer_list<UnitSubstate*> list) { unitSubstates = list; }

    /// Once the battle is over, switches the unit to victory or defeat and gives true.
    static bool LeaveIfBattleEnded(ISoldier& context);

private:
    UnitSubstate* currentSubstate = nullptr;
    ISoldier* currentContext = nullptr;
    std::vector<UnitSubstate*> unitSubstates;
};
