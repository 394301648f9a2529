/*
 * Works through the level's upgrade times in order, one upgrade at a time. Once a time has passed,
 * each update tries to pay for the upgrade and order it. The index moves on only when the upgrade
 * is reported done, so an attempt that fails is repeated at the next update.
 */
#include "game/battle/computer/upgrade_action_manager.h"

#include "engine/base/error.h"
#include "engine/base/log.h"
#include "game/battle/computer/battle_state_manager.h"
#include "game/battle/game_manager.h"
#include "game/battle/houses/buy_action_handler.h"
#include "game/battle/wallets.h"
#include "game/data/game_data.h"

void UpgradeActionManager::OnStart() {
    updateKeyStores = GameManager::Instance()->PlayingLevelData().upgradeTimeLine;
}

void UpgradeActionManager::OnUpdate(float battleTime) {
    if (isBusy || currentUpdateIndex >= updateKeyStores.size()) return;
    // Times that pass during an upgrade are not lost: with 60 and 90, an upgrade that ends at 100
    // makes the second one due at once.
    if (battleTime <= updateKeyStores[currentUpdateIndex]) return;

    const GameManager& manager = *GameManager::Instance();
    if (manager.NpcAge() < manager.PlayingLevelData().maxAge) DoUpgrade();
}

void UpgradeActionManager::DoUpgrade() {
    const GameManager& manager = *GameManager::Instance();
    BattleWallet& wallet = BattleWallet::Of(TeamID::ENEMY);
    const int cost = At(GameData::Current().upgradeAgeCosts, manager.NpcAge());
    if (wallet.Gold() < cost) {
        battleStateManager->OnDiscardRequest();
        // Stays set through later attempts until an upgrade is ordered.
        isWaitForUpdate = true;
        return;
    }

    // A busy house would drop the order, and its completion would never come.
    IBuyActionHandler& houses = manager.GetBotBuyActionHandler();
    // Comes before the payment, so a refused attempt costs nothing.
    if (!houses.TakesUpgradeOrder()) return;

    wallet.BuyUnitByGold(cost);
    Log::Info("Start upgrade ----------------------------------------- ");
    houses.OnUpgradeCommand();
    isWaitForUpdate = false;
    // Holds back further attempts, and so a second payment, until `OnUpgradeSuccess`.
    isBusy = true;
}

void UpgradeActionManager::OnUpgradeSuccess(int /*age*/) {
    isBusy = false;
    ++currentUpdateIndex;
}
