/*
 * Places soldiers in formation and tracks who has crossed the river, checking both through the
 * public team objects of a small test battle. One test drives a formation field directly with slot
 * numbers; the others spawn soldiers, let the battle run for a moment and then ask the team area
 * or a team controller for the outcome. Negative z is the player's half and positive z the
 * enemy's, which the signs of the expected values depend on.
 */
#include <array>
#include <vector>

#include <gtest/gtest.h>

#include "engine/base/error.h"
#include "game/battle/teams/rect_field.h"
#include "game/battle/teams/team_area.h"
#include "game/battle/teams/team_controller.h"
#include "game/scenes/battle/battlefield.h"
#include "tests/game_support/test_battle.h"

namespace {

// The field spans x from -20 to 20, so its middle is 0 and slots step outwards by 3, left before
// right. Slots 0 to 12 reach from -18 to 18 at z 3; slot 13 starts the next row at x 0, z 0.
TEST(Formation, RowsOfThirteenFillFromTheMiddleOutwards) {
    TestBattle battle;
    auto& field = SceneObject::Create().Add<LineupField>();
    field.coordinate = {-20, 0, -5};
    field.size = {40, 10};
    constexpr std::array x{0, -3, 3, -6, 6, -9, 9, -12, 12, -15, 15, -18, 18, 0, 3};
    for (int slot = 0; slot < std::ssize(x); ++slot) {
        EXPECT_EQ(field.PlaceOf(slot), Vec3(At(x, slot), 0, slot < 13 ? 3 : 0)) << slot;
    }
    // A slot of -1 is treated as slot 0 and does not give a place outside the field.
    EXPECT_EQ(field.PlaceOf(-1), field.PlaceOf(0));
}

TEST(Formation, OnlyTheLastSoldierMovesToCloseAGap) {
    TestBattle battle;
    const auto placeOf = [](const Soldier* soldier) {
        return TeamArea::Instance()->GetPos(*soldier, soldier->teamID, soldier->standingGroup);
    };
    std::vector<Soldier*> line;
    std::vector<Vec3> before;
    for (int i = 0; i < 4; ++i) {
        line.push_back(&battle.Spawn(UnitID::MELEE_1, TeamID::PLAYER, {3 * i, -20}));
        before.push_back(placeOf(line.back()));
    }
    TestBattle::Kill(*line[0]);
    EXPECT_EQ(placeOf(line[1]), before[1]);
    EXPECT_EQ(placeOf(line[2]), before[2]);
    // The fourth soldier takes the dead one's place while the two between keep theirs, so one
    // death moves one soldier.
    EXPECT_EQ(placeOf(line[3]), before[0]);
}

TEST(Formation, SortingSendsEverySoldierToItsPlaceAtTheNewSpacing) {
    TestBattle battle;
    battle.SpawnDummy(TeamID::PLAYER, {0, -20});
    const Soldier& second = battle.SpawnDummy(TeamID::PLAYER, {-4, -20});
    // The second soldier's slot lies one step left of the middle, so a spacing of 6 puts it at x
    // -6. It has to walk there from -4, hence the run before the check.
    TeamArea::Instance()->SetSpaceInLine(6);
    TeamArea::Instance()->Sort(TeamID::PLAYER, second.standingGroup);
    battle.Run(6);
    EXPECT_NEAR(second.Position().x, -6, 0.5);
}

TEST(Invaders, ThoseInTheRiverCountOnceOneClimbsTheBankAndUntilTheyLeaveOrDie) {
    for (const TeamID team : {TeamID::PLAYER, TeamID::ENEMY}) {
        TestBattle battle;
        // The sign turns the same layout round for the other team: the player's guard defends
        // negative z, the enemy's positive z.
        const float home = team == TeamID::PLAYER ? -1 : 1;
        const TeamController& guard = battle.Team(team);
        // At one unit past the middle the wader already stands in the guarded half but is still in
        // the river, so it raises no alarm alone.
        Soldier& wader = battle.SpawnDummy(OpponentOf(team), {-10, home});
        battle.SpawnDummy(team, {0, 30 * home});
        battle.Run(0.1);
        EXPECT_TRUE(wader.IsStayInOpponentField());
        EXPECT_FALSE(guard.HasInvader());

        // Ten units in is up on the bank. From then on the wader counts as well, and the list
        // keeps it ahead of the later arrival.
        Soldier& leader = battle.SpawnDummy(OpponentOf(team), {10, 10 * home});
        battle.Run(0.1);
        EXPECT_EQ(guard.Invaders(), (std::vector<Ref<Soldier>>{wader, leader}));

        // The two ways of ceasing to be an invader are taken together: the wader returns to its
        // own half and the leader dies.
        wader.Object().SetPosition({-10, 0, -10 * home});
        TestBattle::Kill(leader);
        battle.Run(0.1);
        EXPECT_FALSE(wader.IsStayInOpponentField());
        EXPECT_FALSE(guard.HasInvader());
    }
}

TEST(TeamArea, RandomPointsStayOnTheirSideOfTheRiver) {
    TestBattle battle;
    const float bank = Battlefield::Current().riverHalfWidth;
    for (int i = 0; i < 100; ++i) {
        // The enemy area is the negative half here, while the field of TeamID::ENEMY is the
        // positive one, so the two calls are bounded by opposite banks.
        EXPECT_LE(TeamArea::Instance()->RandomPosInEnemyArea().z, -bank);
        EXPECT_GE(TeamArea::Instance()->RandomPosInTeamField(TeamID::ENEMY).z, bank);
    }
}

}  // namespace
