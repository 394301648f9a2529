/*
 * Taps through the upgrade menu to turn saved gold and cards into levels, taking prices from the
 * game's own UpgradePage and levels from UserData. Soldiers and miners are raised first, the next
 * one being chosen afresh after each purchase; then each hero takes the levels that its cards and
 * its limit allow. The soldiers' pass must come first, since it finds the page from which the
 * heroes' card prices are read too. Each purchase is a press that is confirmed by a changed level.
 */
#include "tools/playtest/modes/campaign/quartermaster.h"

#include <algorithm>
#include <optional>

#include <fmt/format.h>

#include "engine/base/error.h"
#include "game/data/game_constant.h"
#include "game/data/game_data.h"
#include "game/screens/units/upgrade_page.h"
#include "tools/playtest/driver/finger.h"

namespace Playtest {
namespace {

constexpr double secondsPerPress = 0.5;

int LevelOf(UnitID unit) { return UserData::GetUnitUpgradeIndex(unit); }

bool CanRise(UnitID unit) {
    return UserData::GetUnitUnlockState(unit) && LevelOf(unit) < GameConstant::MaxUnitLevel(unit);
}

/// Whether its next level takes cards instead of gold.
bool NeedsCards(UnitID unit) {
    return IsHeroId(unit) || std::ranges::count(GameData::Current().evolveLevel, LevelOf(unit)) > 0;
}

/// What a level of the unit is worth to the style: less for each newer grade that has opened.
float WorthOf(UnitID unit, PlayStyle style) {
    // Under Rush a worth of 0 makes a value of 0, which NextToRaise never picks, so gold goes to
    // MELEE_1 alone. Evolves are paid in cards and are still taken for other units.
    if (style == PlayStyle::Rush) return unit == UnitID::MELEE_1 ? 1 : 0;
    float worth = 1;
    if (unit == UnitID::MINER) return worth;
    const int grade = (UnitIndex(unit) - 1) % GameConstant::MAX_AGE;
    // With two newer ages open the worth is 0.6 * 0.6 = 0.36, so the unit wins over a newest one
    // only at less than 36% of its price.
    for (int age = grade + 1; age < GameConstant::MAX_AGE; ++age) {
        if (UserData::GetAgeUnlockState(age)) worth *= 0.6f;
    }
    return worth;
}

class Quartermaster {
public:
    Quartermaster(Finger& finger, PlayStyle style) : finger(finger), style(style) {}

    void RaiseSoldiers() {
        Press("TabUnits");
        page = At(SceneObject::FindAllAnywhere<UpgradePage>(), 0);
        std::optional<UnitID> shown;
        // This ends because each pass raises a level, up to the unit's limit, or throws.
        while (const std::optional<UnitID> unit = NextToRaise()) {
            if (shown != unit) Press("Card_" + NameOf(*unit));
            shown = unit;
            Raise(*unit, NeedsCards(*unit) ? "Evolve" : "LevelUp");
        }
    }

    void RaiseHeroes() {
        for (const UnitID hero : {UnitID::HERO_1, UnitID::HERO_2, UnitID::HERO_3}) {
            if (!CanRise(hero) || !HasCardsFor(hero)) continue;
            Press("TabHeroes");
            Press("Card_" + NameOf(hero));
            while (CanRise(hero) && HasCardsFor(hero)) Raise(hero, "HeroUpgrade");
            // A tie keeps the hero already selected.
            if (LevelOf(hero) > LevelOf(UserData::SelectedHeroId())) Press("HeroEquip");
            Press("HeroClose");
        }
    }

    void Press(const std::string& control) {
        finger.TapWhenReady(control);
        finger.Wait(secondsPerPress);
    }

private:
    bool HasCardsFor(UnitID unit) const {
        return UserData::GetUnitCard(unit) >= page->GetCard(unit, LevelOf(unit));
    }

    /// Any evolve, else the level that is worth most for its price. None while that is saved for.
    std::optional<UnitID> NextToRaise() const {
        std::optional<UnitID> best;
        float bestValue = 0;
        for (const UnitID unit : AllUnits) {
            if (IsHeroId(unit) || !CanRise(unit)) continue;
            if (NeedsCards(unit)) {
                if (HasCardsFor(unit)) return unit;
                // With too few cards it is passed over, so that it does not hold up what gold can
                // buy.
                continue;
            }
            // Worth 1 at 200 gold gives 0.005 and worth 0.6 at 100 gold gives 0.006, so the older
            // unit goes first.
            const float value = WorthOf(unit, style) / static_cast<float>(PriceOf(unit));
            if (value <= bestValue) continue;
            best = unit;
            bestValue = value;
        }
        return best && UserData::IsEnoughGold(PriceOf(*best)) ? best : std::nullopt;
    }

    int PriceOf(UnitID unit) const { return page->GetGold(unit, LevelOf(unit)); }

    void Raise(UnitID unit, const std::string& control) {
        const int before = LevelOf(unit);
        Press(control);
        // Without this, a press that changes nothing would keep the callers in their loops for
        // good.
        if (LevelOf(unit) == before) throw Error("{} did not raise {}.", control, NameOf(unit));
    }

    Finger& finger;
    PlayStyle style;
    Ref<UpgradePage> page;
};

}  // namespace

void SpendRewards(Finger& finger, PlayStyle style) {
    Quartermaster quartermaster(finger, style);
    quartermaster.RaiseSoldiers();
    quartermaster.RaiseHeroes();
    quartermaster.Press("TabHome");
}

std::string DescribeArmy() {
    std::string text = fmt::format("gold {}", UserData::Gold());
    for (const UnitID unit : AllUnits) {
        if (!UserData::GetUnitUnlockState(unit)) continue;
        text += fmt::format(", {} {}", NameOf(unit), LevelOf(unit));
    }
    return text;
}

}  // namespace Playtest
