/*
 * Turns orders into taps on houses, buttons and the field. An order first checks that it can be
 * carried out, then makes at most one tap and returns, so the caller repeats it on later turns
 * until it is done. Progress between calls lives in the game's own selection: while the house or
 * hero is not selected, the tap goes to selecting it. The one thing remembered here is how many
 * selecting taps were tried.
 */
#include "tools/playtest/modes/campaign/battle_orders.h"

#include <array>

#include "engine/base/error.h"
#include "engine/render/camera.h"
#include "engine/ui/button.h"
#include "engine/ui/interface.h"
#include "game/battle/game_manager.h"
#include "game/battle/houses/btn_buy_unit.h"
#include "game/battle/houses/btn_upgrade.h"
#include "game/battle/houses/house.h"
#include "game/battle/houses/house_controls.h"
#include "game/battle/selectable.h"
#include "game/battle/teams/team_controller.h"
#include "game/battle/units/hero.h"
#include "game/battle/units/tower.h"
#include "game/battle/wallets.h"
#include "game/data/game_data.h"
#include "tools/playtest/driver/finger.h"

namespace Playtest {
namespace {

// Borrowed from the scene, so it is looked up anew for each order and not kept.
struct Slot {
    House& house;
    BtnBuyUnit& button;
};

Slot SlotOf(UnitID unit) {
    for (const Ref<House>& house : GameManager::Instance()->HousesOf(TeamID::PLAYER).houses) {
        for (const Ref<BtnBuyUnit>& button : house->btnBuyUnits) {
            if (button->Unit() == unit) return {*house, *button};
        }
    }
    throw Error("No house trains {}.", NameOf(unit));
}

bool CanPay(int price) { return BattleWallet::Of(TeamID::PLAYER).Gold() >= price; }

}  // namespace

bool BattleOrders::Train(UnitID unit) {
    const auto [house, slot] = SlotOf(unit);
    GameManager& manager = *GameManager::Instance();
    const UnitPopulation& room =
        unit == UnitID::MINER ? manager.playerMiner : manager.playerPopulation;
    // Checked before the house is touched, so no tap is spent on opening a house for a unit that
    // cannot be bought yet.
    if (room.Total() >= room.Limit() || !CanPay(slot.Price())) return false;
    return house.State() != HouseState::UPGRADE && TapIn(house, slot.btnBuy->Object());
}

bool BattleOrders::RaiseAge() {
    const GameManager& manager = *GameManager::Instance();
    const House& hall = manager.HousesOf(TeamID::PLAYER).CenterHouse();
    // The price is looked up by the present age, the one being left.
    if (!CanPay(At(GameData::Current().upgradeAgeCosts, manager.PlayerAge()))) return false;
    // Stricter than Train, which refuses only a house in UPGRADE.
    return hall.State() == HouseState::AVAIABLE && TapIn(hall, hall.btnUpgrade->button->Object());
}

bool BattleOrders::TakeStance(bool attack) {
    // The same button serves both stances, so a tap when the stance is already right would undo
    // it.
    if (GameManager::Instance()->playerTeamControl->IsStateAttack() == attack) return false;
    if (!finger.CanTap("Stance")) return false;
    finger.Tap("Stance");
    return true;
}

bool BattleOrders::SendHero(const Hero& hero, Vec3 point) {
    // The first call selects the hero; a later one, once he is selected, taps the point he should
    // go to.
    return IsSelected(hero) ? TapField(point) : Select(hero.Object(), hero.Height());
}

int BattleOrders::QueueLength(UnitID unit) {
    return static_cast<int>(SlotOf(unit).house.Queue().size());
}

bool BattleOrders::IsHouseOpen(UnitID unit) { return IsSelected(SlotOf(unit).house); }

bool BattleOrders::IsRaisingAge() {
    // Asks the house that trains miners, while RaiseAge uses CenterHouse. The two agree only as
    // long as that is one house.
    return SlotOf(UnitID::MINER).house.State() == HouseState::UPGRADE;
}

bool BattleOrders::IsSelected(const ISelectable& selectable) {
    const ISelectable* selection = GameManager::Instance()->selection->Selection();
    // Houses and heroes are selected through a wrapper, so the object behind it is compared. With
    // nothing selected the cast gives null and the answer is false.
    const auto* handle = dynamic_cast<const SelectableWrapper*>(selection);
    return handle && handle->forwardSelectable.Get() == &selectable;
}

bool BattleOrders::TapIn(const House& house, SceneObject& control) {
    if (!IsSelected(house)) return Select(house.Object(), house.tower->Height());
    if (!finger.CanTap(control)) return false;
    finger.Tap(control);
    return true;
}

bool BattleOrders::Select(const SceneObject& object, float height) {
    // The hero and a house may hide part of each other, so no two tries aim at the same spot.
    constexpr std::array heights{0.5f, 0.25f, 0.7f};
    // For a height of 4 the tries aim at 2, 1 and 2.8, then at 2 again. The counter moves on even
    // if TapField refuses, so a spot under a button is not tried twice in a row.
    const float up = height * heights[selectingTaps++ % heights.size()];
    return TapField(object.Position() + Vec3(0, up, 0));
}

bool BattleOrders::TapField(Vec3 point) {
    // Interface drawn over the point would take the press instead of the field.
    if (Interface::TopHitAt(Camera::Main()->ToScreen(point))) return false;
    finger.TapInWorld(point);
    return true;
}

}  // namespace Playtest
