// What the tutorials of levels 1, 2 and 4 say and ask for, in order.

#include "game/battle/computer/new_npc.h"
#include "game/battle/game_manager.h"
#include "game/data/user_data.h"
#include "game/screens/tutorial/tutorial_level1.h"

namespace {

// These sizes fit the camera angle that IEProcess sets through tutorialView, so a change there
// calls for new ones here.
constexpr Vec2 centreHouseHole{300, 300};
constexpr Vec2 unitHouseHole{250, 250};

/// The moment between two lines.
constexpr float breath = 0.2f;

constexpr std::string_view farewell =
    "<size=120%><color=red>Let's train more units for the battle !!!</color>";

GameManager& Battle() { return *GameManager::Instance(); }
// Counts only the living, so it also falls when soldiers die. The lesson on stances relies on
// that.
int Soldiers() { return Battle().playerPopulation.Alive(); }

}  // namespace

// Level 1: miners, soldiers and the two stances.

Routine TutorialLevel1::IETutorial1() {
    TakeCharge();
    co_await coach->Say({"Hey Chief...", 150});
    co_await Seconds(breath);
    co_await coach->Say(
        {"We are preparing for a war against the neighbor country. Get ready for it now!!!", 300});
    co_await Seconds(breath);

    co_await TeachMining();
    // Holds the computer until TeachStances resumes it. Losses during the training lessons could
    // keep the number of living soldiers below what they wait for.
    npc->Pause();
    co_await Seconds(3);
    co_await TeachTraining();
    co_await Seconds(2);
    co_await TeachStances();
    co_await Seconds(5.2f);

    co_await coach->Say({farewell, 200});
    // The controls come back once the panel has gone, while the pass is recorded without waiting
    // for that.
    coach->Leave([this] { HandBack(); });
    RecordPass();
}

// Talks first and starts the battle only after the opening line. It then leads from the house to
// the farmer button and waits for the miners to appear.
Routine TutorialLevel1::TeachMining() {
    co_await coach->Say({"Let's start with gathering farmers", 180});
    coach->Clear();
    Battle().StartGame();
    co_await Seconds(1);

    co_await coach->PointAt({centerHouseGO, centreHouseHole},
                            {"Select <color=red>Center house</color> to train a unit", 180});
    coach->Clear();
    co_await coach->PointAt(trainFarmerButtonRT,
                            {"Train a <color=red>Farmer</color>", 100, /*overFocus=*/true});
    coach->Clear();
    // Waits for living miners and not for presses: with the default of 3 it passes once three are
    // alive together.
    co_await coach->WaitFor([this] { return Battle().playerMiner.Alive() >= maxPlayerCitizen; });
    co_await Seconds(4.5f);
    // WaitFor sets this flag but leaves it to the script to clear, so it also covers the 4.5
    // seconds after the last miner.
    isWaiting = false;

    constexpr Coach::Line praise{"<size=160%><color=red>Amazing!!!</color>", 150};
    co_await coach->PauseAndSay(praise);
    coach->ShowGuide(praise);  // The press hid it, but it stays while the miners are watched.
    co_await Seconds(5);
    co_await coach->PauseAndSay(
        {"Farmers are the main force to exploit natural resources. Get more farmers to obtain more "
         "resources!",
         320});
    coach->Clear();
}

Routine TutorialLevel1::TeachTraining() {
    // The last PointAt of the mining lesson left input blocked. This frees it until the next
    // PointAt blocks it again.
    coach->Unblock();
    co_await coach->Say({"Let's start building your troop!", 200});
    co_await coach->PointAt({trainingMeeleGO, unitHouseHole},
                            {"Select <color=red>Melee unit </color>house", 200});
    co_await coach->PointAt(trainingMeeleButtonRT,
                            {"Train the first<color=red> Swordsman</color>", 100});
    // The same button needs a second press, and each PointAt uses up one step. Nothing is cleared
    // in between, so this lesson takes over the board and hole of the one before.
    co_await coach->PointAt(trainingMeeleButtonRT,
                            {"Train the second<color=red> Swordsman</color>", 110});
    coach->Clear();
    // Pressing the button is not enough: both swordsmen have to be alive.
    co_await coach->WaitFor([] { return Soldiers() >= 2; });

    co_await coach->Say({"Great, and now, let's train 2 Archers!", 200});
    isWaiting = false;
    co_await coach->PointAt({trainingArcherGO, unitHouseHole},
                            {"Select <color=red>Archer unit</color> house.", 200});
    co_await coach->PointAt(trainingArcherButtonRT,
                            {"Train the first<color=red> Archer</color>", 100});
    co_await coach->PointAt(trainingArcherButtonRT,
                            {"Train the second<color=red> Archer</color>", 110});
    coach->Clear();
    // The count is a total, so 4 means two swordsmen and two archers. The flag set here is cleared
    // at the start of TeachStances.
    co_await coach->WaitFor([] { return Soldiers() >= 4; });
}

// Lets the player attack, waits for the first loss and then teaches the retreat to defence. It
// expects four living soldiers, as TeachTraining leaves them.
Routine TutorialLevel1::TeachStances() {
    isWaiting = false;
    co_await coach->PointAt(
        attackDefendTF,
        {"Change state of your soldiery.\n <size=140%><color=red>Attack them</color>", 200});
    // The computer was held during training and acts again only after the player has pressed for
    // the attack.
    npc->Resume();
    coach->Clear();
    // Passes at the first loss, when four soldiers become three. With fewer than four at the start
    // it would pass at once.
    co_await Until([] { return Soldiers() < 4; });
    co_await Seconds(1.2f);
    coach->Unblock();

    co_await coach->PauseAndSay(
        {"<size=120%><color=red>We are losing the battle !!!</color>", 200});
    // One control serves for both stances, so this points at the same place as the attack did.
    co_await coach->PointAt(attackDefendTF,
                            {"Change your state to<color=red> Defense </color>", 200});
    coach->Clear();
}

// Level 2: the second age and its soldiers.

Routine TutorialLevel1::IETutorial2() {
    // The player has to close this notice, so it comes before TakeCharge blocks input.
    co_await Announce("You unlock two new units.", {UnitID::MELEE_2, UnitID::ARCHER_2});
    TakeCharge();
    co_await TeachUpgrading();
    co_await Seconds(breath);
    co_await TeachNewUnits();

    co_await coach->Say({farewell, 200});
    co_await Seconds(2);
    coach->Leave();
    // Clears the flag that the waits for the new age and the new soldiers have set.
    isWaiting = false;
    HandBack();
    // The script still counts as playing for these three seconds. A battle that ends within them
    // goes through OnEndBattle, which records the pass only for a win.
    co_await Seconds(3);
    RecordPass();
}

Routine TutorialLevel1::TeachUpgrading() {
    co_await coach->Say(
        {"You unlocked Stage 2 and two units of Stage 2\n Let's <color=red>upgrade</color> Tower "
         "Center",
         250});
    co_await Seconds(breath);
    // The upgrade is explained before the battle starts, so reading takes no battle time.
    Battle().StartGame();
    co_await Seconds(1);

    co_await coach->PointAt({trainningCenterGO, centreHouseHole},
                            {"Select <color=red> Center house </color>", 200});
    co_await coach->PointAt(trainingCenterButtonRT,
                            {"<color=red>Upgrade</color> your house ", 150});
    coach->Clear();
    // The age is 0 before the upgrade. This waits for the new age itself, not just for the press
    // on the button.
    co_await coach->WaitFor([] { return Battle().PlayerAge() > 0; });
    co_await Seconds(1);
    co_await coach->Say({"Your are success in upgrading new age", 200});
}

// Asks for one soldier of each new kind, going through its house and then its button.
Routine TutorialLevel1::TeachNewUnits() {
    co_await coach->Say(
        {"<size=120%><color=red>Let's start training new soldier units</color>", 200});
    co_await Seconds(breath);
    co_await coach->PointAt({trainingMeeleGO, unitHouseHole},
                            {"Select <color=red>Melee unit </color>house again", 200});
    co_await coach->PointAt(trainingMeele2ButtonRT,
                            {"Train the first<color=red> Swordsman 2</color>", 100});
    coach->Clear();
    co_await coach->PointAt({trainingArcherGO, unitHouseHole},
                            {"Select <color=red>Archer unit</color> house again.", 200});
    co_await coach->PointAt(trainingArcher2ButtonRT,
                            {"Train the first<color=red> Archer 2</color>", 100});
    coach->Clear();
    // Soldiers of every kind count, so the one swordsman and one archer asked for above make 2.
    co_await coach->WaitFor([] { return Soldiers() >= 2; });
}

// Level 4: the hero.

Routine TutorialLevel1::IETutorial3() {
    // Comes before the battle starts, so that the hero is already allowed when StartGame runs.
    UserData::SetCanUseHero(true);
    co_await Announce("You unlock an hero", {UnitID::HERO_1});
    TakeCharge();
    co_await NextFrame();
    co_await coach->Say(
        {"Congratulations, You have unlocked a <color=red>Hero</color>. Let's join the battle.",
         160});
    coach->Clear();
    Battle().StartGame();
    co_await Seconds(2);

    // The hero gets a narrow hole of 120 by 200, moved by a lift of 20. The field below gets a
    // wide one with a lift of -20, which moves it the opposite way.
    co_await coach->PointAt({heroPointGO, {120, 200}, 20},
                            {"Select your <color=red>Hero</color> ", 160});
    coach->Clear();
    co_await coach->PointAt(
        {enemyFieldGO, {800, 220}, -20},
        {"Choose any where in field \n to <color=red>move</color> you Hero.", 200});
    coach->Clear();
    // PointAt ends by blocking input. Freeing it gives the player two seconds with the hero before
    // the farewell pauses the battle.
    coach->Unblock();
    co_await Seconds(2);

    co_await coach->PauseAndSay({farewell, 160});
    coach->Clear();
    co_await Seconds(breath);
    // Clear has already taken the guide away, so the controls return here without a wait for the
    // panel to hide.
    HandBack();
    RecordPass();
}
