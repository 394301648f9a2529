/*
 * Audits each change between two readings of the save. Check takes the raw difference, puts back
 * the price of what was gained and takes off what was delivered, so that a correct change leaves
 * nothing. A remainder is accepted only as the prize of a battle that has ended, and the last
 * battle paid is remembered between calls to stop a second payment. Each balanced reading becomes
 * the baseline for the next.
 */
#include "tools/playtest/modes/faults/bookkeeper.h"

#include <algorithm>
#include <utility>

#include "engine/base/error.h"
#include "engine/base/text.h"
#include "game/battle/game_manager.h"
#include "game/battle/wallets.h"
#include "game/data/game_data.h"

namespace Playtest {
namespace {

/// Reaching it summons the first hero for nothing.
constexpr int FirstHeroLevel = 4;

/// The reel rounds its gold to tens.
constexpr int PrizeRounding = 5;

template <class Record, class Id>
const Record& RecordOf(const std::vector<Record>& records, Id id) {
    return At(records, std::ranges::find(records, id, &Record::id) - records.begin());
}

void CheckForDebts(const Holdings& held) {
    if (std::min({held.gold, held.gems, std::ranges::min(held.cards)}) < 0) {
        throw Error("A currency is negative: {}.", held.Describe());
    }
    if (!GameManager::Instance()) return;
    for (const TeamID team : {TeamID::PLAYER, TeamID::ENEMY}) {
        const int gold = BattleWallet::Of(team).Gold();
        if (gold < 0) throw Error("A side's battle gold is negative: {}.", gold);
    }
}

}  // namespace

Bookkeeper::Bookkeeper()
    : goldPrices(GameData::Current().dataReader.GetGoldData()),
      cardPrices(GameData::Current().dataReader.GetCardData()) {}

std::optional<std::string_view> Bookkeeper::Check() {
    const Holdings now = Holdings::Read();
    // Debts are looked for even when the save is unchanged, since the battle wallets are read
    // apart from it.
    CheckForDebts(now);
    if (now == held) return std::nullopt;

    const Balance rest = Unexplained(now);
    if (now.highestLevel < held.highestLevel || (rest != Balance() && !AcceptPrize(rest))) {
        throw Error("The books do not balance.\nBefore: {}\nAfter:  {}\n", held.Describe(),
                    now.Describe());
    }
    return NameOfChange(std::exchange(held, now), now);
}

Bookkeeper::Balance Bookkeeper::Unexplained(const Holdings& now) const {
    Balance rest{.gold = now.gold - held.gold, .gems = now.gems - held.gems};
    for (const auto& [item, name] : NamesOf(IAPItemID{})) {
        const int added = At(now.owed, item) - At(held.owed, item);
        if (added != 0) AccountForItem(item, added, rest);
    }
    // True only on the step that reaches level 4, such as 3 to 4; after that, each level of the
    // hero must be paid for.
    const bool heroIsGiven =
        held.highestLevel < FirstHeroLevel && now.highestLevel >= FirstHeroLevel;
    for (const UnitID unit : AllUnits) {
        const int index = UnitIndex(unit);
        rest.CardsOf(unit) += now.cards[index] - held.cards[index];
        if (now.levels[index] < held.levels[index]) throw Error("{} lost a level.", NameOf(unit));
        if (unit == UnitID::HERO_1 && heroIsGiven) continue;
        for (int level = held.levels[index]; level < now.levels[index]; ++level) {
            AccountForLevel(unit, level, rest);
        }
    }
    return rest;
}

void Bookkeeper::AccountForItem(IAPItemID item, int added, Balance& rest) const {
    const GameData& data = GameData::Current();
    const PackageInfor& offer = RecordOf(data.shopData.shopInfors, static_cast<int>(item));
    if (!IsChestId(item)) {
        // The count falls on delivery: one pack of 500 gives -1 * 500, which cancels the 500
        // gained. The comparison relies on the gold packs standing before crystal_1 in the enum.
        if (added < 0)
            (item < IAPItemID::crystal_1 ? rest.gold : rest.gems) += added * offer.reward;
    } else if (added > 0) {
        // A chest is paid for when it becomes owed; its contents are taken off when the count
        // falls again.
        if (item != ChestData::VideoChest) rest.gems += Parse<int>(offer.cost);
    } else {
        for (const auto [type, value] : RecordOf(data.chestDatas, item).slotList) {
            switch (type) {
                case RewardType::GOLD: rest.gold -= value; break;
                case RewardType::GEM: rest.gems -= value; break;
                case RewardType::SOLDIER_SEGMENT: rest.soldierCards -= value; break;
                case RewardType::HERO_SEGMENT: rest.heroCards -= value; break;
            }
        }
    }
}

void Bookkeeper::AccountForLevel(UnitID unit, int from, Balance& rest) const {
    const auto price = [unit](const CSVReader::Table& table, int row) {
        return Parse<int>(At(table, row).at(NameOf(unit)));
    };
    if (IsHeroId(unit) || std::ranges::count(GameData::Current().evolveLevel, from) > 0) {
        // The division drops the remainder, so LevelsPerCardRow levels in succession share one
        // row. Gold has a row for each level: going up from level 3 reads row 2.
        rest.CardsOf(unit) += price(cardPrices, (from - 1) / DataReader::LevelsPerCardRow);
    } else {
        rest.gold += price(goldPrices, from - 1);
    }
}

bool Bookkeeper::AcceptPrize(const Balance& prize) {
    const Ref<GameManager> battle = GameManager::Instance();
    if (!battle || battle->GetGameState() != GameState::END_BATTLE) return false;
    // The exchange marks the battle as paid. On a second gain it finds the same battle, and only
    // the exact bonus will do; taking that leaves 0, so a third gain is refused.
    if (std::exchange(paidBattle, battle) == battle) {
        return prize == Balance{.gold = std::exchange(bonusOnOffer, 0)};
    }
    bonusOnOffer = prize.gold;
    const auto [least, most] =
        At(GameData::Current().spinData.spinItems_1, GameData::PlayingLevel() - 1);
    const bool isWon = battle->FailTeamId() == TeamID::ENEMY;
    // With a range of 100 to 200 gold this admits 95 to 205. Cards must come with a win and must
    // not come with a loss.
    return prize.gold >= least - PrizeRounding && prize.gold <= most + PrizeRounding &&
           prize.gems == 0 && std::min(prize.soldierCards, prize.heroCards) >= 0 &&
           (prize.soldierCards + prize.heroCards > 0) == isWon;
}

}  // namespace Playtest
