/*
 * Checks that damaged configuration is refused with a message that leads to the file, and that the
 * shipped configuration obeys rules the game depends on. The first half alters one file's text in
 * memory and runs it through the rule and presentation parsers, so nothing on disk changes. The
 * second half loads the real data through ShippedConfiguration and compares the tables with each
 * other, with the saved levels and with the chosen hero.
 */
#include <gmock/gmock.h>

#include <regex>

#include "engine/base/error.h"
#include "engine/base/random.h"
#include "engine/storage/resources.h"
#include "game/data/config/load_game_data.h"
#include "game/data/config/presentation_config.h"
#include "game/data/game_constant.h"
#include "game/data/game_data.h"
#include "tests/support/engine_test.h"

using enum UnitID;

namespace {

constexpr std::string_view Presentation = "config/presentation.json";

/// What the shipped configuration says when one file has this text; empty if it loads.
std::string ErrorWith(std::string_view file, const std::string& text) {
    // Swaps the text of one file and serves the others as shipped, so an error comes from the
    // change, provided the shipped set loads.
    const auto source = [&](std::string_view name) {
        return name == file ? text : Resources::ReadText(name);
    };
    // Just Error counts as a refusal; another kind of exception escapes and fails the test.
    try {
        GameData data;
        ReadGameRules(source, data);
        ParsePresentation(source(Presentation), Presentation, data);
        return "";
    } catch (const Error& error) {
        return error.what();
    }
}

TEST(BadConfiguration, IsRefusedWithTheFileTheFieldAndWhatWasExpected) {
    // Patterns rather than values, so that tuning the shipped files does not disturb the cases.
    struct Case {
        const char *file, *pattern, *replacement, *message;
    };
    constexpr const char* melee = "tables/units/melee_2.csv";
    constexpr const char* level = "config/levels/07.json";
    for (const auto& [file, pattern, replacement, message] : {
             // The captured cells are put back by $1 and the fourth is replaced, so a row such as
             // 3;A;B;120 becomes 3;A;B;lots.
             Case{melee, R"((\n3;\w+;\w+);\d+)", "$1;lots", "row 3, HP: expected a whole number"},
             Case{melee, R"(\n30;.*)", "", "expected 30 rows"},
             Case{melee, "LINE_1", "LINE_9", "STANDING_GROUP: expected one of NON_EFFECT, LINE_1"},
             Case{melee, "LINE_1", "NON_EFFECT", "STANDING_GROUP: expected LINE_1 or LINE_2"},
             Case{melee, "MELEE_2", "MELEE_3", "UNIT_ID: expected MELEE_2"},
             Case{melee, "VIEW_RANGE", "VIEW", "VIEW_RANGE: expected a number, found no such cell"},
             Case{melee, R"(;[\d.]+(;[\d.]+\n))", ";99$1", "TRIGGER_DAMAGE: expected less than"},
             Case{"tables/units/hero_2.csv", "Spear", "Arrow", "SKILL: expected Spear"},
             Case{"tables/upgrade_cards.csv", "HERO_3", "HERO", "row 1, HERO_3: expected"},
             Case{"config/game.json", R"(("limitMiner": \[)\d+,)", "$1",
                  "limitMiner: expected four"},
             Case{"config/game.json", "30\\]", "29]", "evolveLevel: expected five rising"},
             Case{"config/game.json", R"(\["MINER"\])", R"(["MELEE_1"])", "houseDatas[1].unitIDs"},
             Case{"config/shop.json", "gold_2", "gold_3", "packages: expected gold_1 to"},
             Case{"config/shop.json", R"("slots": \[.*\])", R"("slots": [])", "chests[0].slots"},
             Case{"config/rewards.json", R"(\[\d+, \d+\])", "[9, 9]", "goldByLevel[0]: expected"},
             Case{level, "rushTime", "rushTim", "rushTim"},
             Case{level, R"("maxAge": \d)", R"("maxAge": 4)", "maxAge: expected"},
             Case{level, R"("npcHeroId": "\w+")", R"("npcHeroId": "HERO_3")", "a level for HERO_3"},
             Case{level, R"("MINER": \d+)", R"("MINER": 31)", "npcBattleUnitData.MINER: expected"},
             Case{level, R"(\[\{"\w+")", R"([{"HERO_1")", "levelRates[0][0]: expected"},
             Case{level, R"(\[\{"\w+": \d.*\],)", "", "levelRates: expected a booking list"},
             Case{level, "9999", "20", "actionTimeLine: expected a last row"},
             Case{"config/levels/02.json", "true", "false", "isTutorial: expected"},
             Case{"config/presentation.json", "HERO_3", "HERO_2", "units: expected the twelve"},
         }) {
        // Changes the first match alone. A pattern that no longer matches leaves the text as
        // shipped, the load succeeds, and the empty message then fails the check on the file name.
        const std::string text =
            std::regex_replace(Resources::ReadText(file), std::regex(pattern), replacement,
                               std::regex_constants::format_first_only);
        EXPECT_THAT(ErrorWith(file, text),
                    AllOf(testing::StartsWith(file), testing::HasSubstr(message)))
            << pattern;
    }
}

TEST(BadConfiguration, DamageAnywhereLoadsOrNamesAFile) {
    // The fixed seed repeats the same damage in each run, and a failure prints the text that
    // caused it.
    RandomStream random(7);
    for (const char* file : {"tables/units/hero_1.csv", "config/game.json", "config/shop.json",
                             "config/rewards.json", "config/levels/01.json"}) {
        const std::string original = Resources::ReadText(file);
        for (int round = 0; round < 20; ++round) {
            std::string text = original;
            // Cuts out up to 12 characters. A start equal to the size is legal for erase and
            // removes nothing, one of the cases that may still load.
            text.erase(random.Int(0, static_cast<int>(text.size())), random.Int(1, 12));
            EXPECT_THAT(ErrorWith(file, text), AnyOf("", testing::StartsWith(file))) << text;
        }
    }
}

class ShippedConfiguration : public EngineTest {
protected:
    ShippedConfiguration() { LoadGameData(); }

    // Bound before the constructor body runs, so LoadGameData has to fill the object that Current
    // already refers to; replacing it would leave this reference on the old one.
    GameData& data = GameData::Current();
};

TEST_F(ShippedConfiguration, KeepsTheOdditiesOfTheLaterHeroesAndOfTheLastStage) {
    data.talentTreeData.hero1Datas[0].space = 3;
    // HERO_2 takes its space from the first row of HERO_1, changed just above, while HERO_3 gets
    // none.
    EXPECT_EQ(GameConstant::GetUnitSpace(HERO_2), 3);
    EXPECT_EQ(GameConstant::GetUnitSpace(HERO_3), 0);
    EXPECT_EQ(data.hardData.GetUnitType(HERO_3), data.hardData.GetUnitType(MINER));

    data.evolveLevel = {10, 20, 30};
    // The upper bounds are inclusive: 10 is still stage 0 and 11 is stage 1. A level above the
    // last bound falls back to 0.
    for (auto [level, stage] : {std::pair{1, 0}, {10, 0}, {11, 1}, {30, 2}, {31, 0}}) {
        EXPECT_EQ(data.GetEvolve(level), stage) << level;
    }
}

TEST_F(ShippedConfiguration, TheBattleRowsFollowTheSavedLevelsAndTheChosenHero) {
    BattleGameData& battle = data.battleGameData;
    UserData::UpgradeUnit(MELEE_2);
    battle.SetPlayerUnitData(data.userData, data.talentTreeData);
    // One upgrade moves the unit to index 1, as the row of level n is stored at n - 1. The pointer
    // leads into the talent tree itself, not to a copy.
    EXPECT_EQ(battle.GetUnitData(MELEE_2, TeamID::PLAYER), &data.talentTreeData.melee2Datas[1]);
    EXPECT_EQ(battle.GetUnitData(HERO_2, TeamID::PLAYER), nullptr);

    UserData::SetSelectedHeroId(HERO_2);
    battle.SetPlayerUnitData(data.userData, data.talentTreeData);
    // The miner is listed twice and the first entry wins: level 4 gives index 3.
    battle.SetEnemyUnitData({.npcBattleUnitData = {{MINER, 4}, {MINER, 9}}}, data.talentTreeData);
    EXPECT_EQ(battle.playerUnitDatas.size(), 10u);
    EXPECT_EQ(battle.GetUnitData(HERO_2, TeamID::PLAYER), &data.talentTreeData.hero2Datas[0]);
    EXPECT_EQ(battle.GetUnitData(MINER, TeamID::ENEMY), &data.talentTreeData.minerDatas[3]);
    EXPECT_THROW(battle.enemyUnitDatas[0]->As<SoldierUpgradeData>(), Error);
}

TEST_F(ShippedConfiguration, TheTutorialsCanPayForAllTheyAskAndHaveRoomForIt) {
    const auto price = [&](UnitID unit) { return data.talentTreeData.GetUnitPrice(unit); };
    const LevelData& first = data.levelDataList[0];
    EXPECT_EQ(first.beginPlayerCitizen, 2);
    EXPECT_GE(first.beginPlayerGold, price(MINER) + 2 * price(MELEE_1) + 2 * price(ARCHER_1));
    // Two starting citizens and one trained miner account for the 3, and two melee units with two
    // archers for the 4 below.
    EXPECT_GE(data.limitMiner[0], 3);
    EXPECT_GE(data.limitPopulation[0], 4);

    const LevelData& second = data.levelDataList[1];
    EXPECT_EQ(second.playerStartAge, 0);
    EXPECT_GE(second.maxAge, 1);
    // The gold has to cover the first age upgrade as well as two units, and maxAge above must
    // allow that step.
    EXPECT_GE(second.beginPlayerGold, data.upgradeAgeCosts[0] + price(MELEE_2) + price(ARCHER_2));
}

TEST_F(ShippedConfiguration, TheUpgradePageTellsTheTruthAboutUnlocksAndTrainingTimes) {
    for (int level = 1; level <= GameConstant::MaxLevel; ++level) {
        UserData::SetMaxUnlockedLevel(level);
        for (const UnitID unit : AllUnits) {
            // A unit opens at its unlock level and stays open at the higher ones.
            EXPECT_EQ(UserData::GetUnitUnlockState(unit),
                      data.hardData.GetUnlockState(unit) <= level)
                << NameOf(unit) << " at level " << level;
        }
    }
    for (const HouseData& house : data.houseDatas) {
        for (std::size_t slot = 0; slot < house.unitIDs.size(); ++slot) {
            // Training times are stored twice, in the house by slot and in the unit's first-level
            // row, and the two must agree.
            EXPECT_EQ(data.talentTreeData.GetUpgradeData(house.unitIDs[slot], 1)->spawnTime,
                      house.trainUnitTimes[slot]);
        }
    }
}

}  // namespace
