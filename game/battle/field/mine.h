#pragma once

#include <vector>

#include "engine/scene/component.h"
#include "game/battle/units/capabilities.h"

inline namespace engine {
class Collider;
class WorldLabel;
}  // namespace engine

/// Something that a miner can dig gold from.
class IResource : public IWall {
public:
    virtual Vec3 Position() const = 0;
    virtual bool IsAvailable() const = 0;
    virtual bool IsMaxMember() const = 0;
    virtual void Init(int amount) = 0;
    virtual void Increase(int amount) = 0;
    virtual void Decrease(int amount = 1) = 0;

    /// Gives as much of the request as it has.
    virtual int Produce(int request) = 0;

protected:
    ~IResource() = default;
};

/// A gold mine. It never runs dry: its amount is for show, and any number of miners may work it.
class Mine : public Component, public IResource {
public:
    int id = 0;
    int maxProduction = 2000;
    Ref<WorldLabel> remainResourceTxt;  ///< Optional.
    int maxMiner = 2;
    int members = 0;
    Ref<Collider> collider;  ///< That of its own object, unless set.

    Vec3 Position() const override { return Object().Position(); }
    bool IsAvailable() const override { return true; }
    bool IsMaxMember() const override { return members >= maxMiner; }
    void Init(int amount) override;
    void Increase(int amount) override { SetAmount(maxProduction + amount); }
    void Decrease(int amount = 1) override { SetAmount(maxProduction - amount); }
    int Produce(int request) override { return request; }
    Vec3 GetContactPoin(Vec3 unitPos) const override;

private:
    void OnEnable() override;

    void SetAmount(int amount);
};

/// Lists each side's mines.
class MineManager : public Component {
public:
    static inline Ref<MineManager> staticScript;

    std::vector<Ref<Mine>> playerMines;
    std::vector<Ref<Mine>> enemyMines;

    std::vector<Ref<Mine>>& MinesOf(TeamID team) {
        return team == TeamID::PLAYER ? playerMines : enemyMines;
    }

private:
    void OnCreate() override { staticScript = this; }
};
