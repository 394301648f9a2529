/*
 * Spins the reels of the result page and of a prototype machine and checks where they come to
 * rest. The slot machine gets its items, is laid out by Setup and then sent to a target, after
 * which the tests read the centre item and the spacing of the rest. The finger mainly supplies
 * passing time, since the reels move as frames go by.
 */
#include <algorithm>
#include <set>
#include <vector>

#include "engine/host/input.h"
#include "engine/ui/build.h"
#include "game/scenes/results/reels.h"
#include "game/screens/results/prototype_reels.h"
#include "tests/support/engine_test.h"
#include "tools/playtest/driver/finger.h"

namespace {

class ReelTest : public EngineTest {
protected:
    /// Its items are worth 10, 20 and so on.
    static SlotMachine& MakeReel(int items) {
        // Items must be added before Setup, which lays out the views for them.
        SlotMachine& reel = AddReel(CreateCanvas("Canvas"), "Reel", Vec2(0), ReelKind::Gold);
        for (int i = 1; i <= items; ++i) reel.AddItem({nullptr, 10 * i});
        reel.Setup();
        return reel;
    }

    Finger finger{*host};
};

TEST_F(ReelTest, StopsDeadCentreOnItsTargetAtAnySpeedAndThenFinishesOnce) {
    for (const float speed : {700.0f, 1500.0f, 14000.0f}) {
        SlotMachine& reel = MakeReel(5);
        reel.speed = speed;
        for (int target = 0; target < 5; ++target) {
            int finishes = 0;
            // The callback refers to this round's counter. It is replaced in the next round, and
            // the wait below lets it run while the counter still exists.
            reel.stopAction = [&] { ++finishes; };
            reel.SetTarget(target, 0.3f);
            // The reel is still at 0.9 seconds and turning at 1.1, so its start lies about one
            // second after SetTarget.
            finger.Wait(0.9);
            EXPECT_FALSE(reel.IsSpinning());
            finger.Wait(0.2);
            EXPECT_TRUE(reel.IsSpinning());

            finger.WaitUntil("the stop", [&] { return !reel.IsSpinning(); });
            // Targets count from 0 and values from 10, so target 2 must show x30.
            EXPECT_EQ(reel.CentreItem().text->Text(), "x" + std::to_string(10 * (target + 1)));
            std::vector<float> heights;
            for (const SceneObject* item : reel.rtf->Object().Children())
                heights.push_back(item->LocalPosition().y);
            // The order of the children need not be their order on screen after a spin. Sorted,
            // neighbours must lie one reel width apart, without gaps or overlaps.
            std::ranges::sort(heights);
            for (std::size_t i = 1; i < heights.size(); ++i)
                EXPECT_NEAR(heights[i] - heights[i - 1], reel.rtf->Width(), 0.1f) << speed;

            // Standing still and finishing are separate moments: the callback has not run when the
            // reel stops, and must have run exactly once 2.5 seconds later.
            EXPECT_EQ(finishes, 0);
            finger.Wait(2.5);
            EXPECT_EQ(finishes, 1);
        }
    }
}

TEST_F(ReelTest, ALaterLayoutKeepsOneViewForEachItem) {
    SlotMachine& reel = MakeReel(5);
    // Going from 5 to 3 has to remove views and going to 7 has to add them, so leftovers from an
    // earlier layout would show in the count.
    for (const std::size_t count : {5u, 3u, 7u}) {
        reel.itemSlotDatas.resize(count);
        reel.Setup();
        EXPECT_EQ(reel.rtf->Object().Children().size(), count);
    }
}

TEST_F(ReelTest, ThePrototypeSpinsAtTheKeyAndLinesItsReelsUpOnOneSymbol) {
    SceneObject& machine = SceneObject::Create("Machine");
    // The machine's height is where the chosen symbol must end, hence the 400 expected for red on
    // all three reels.
    machine.SetPosition({0, 400, 0});
    auto& slots = machine.Add<Slots>();
    slots.color = "red";
    for (int i = 0; i < 3; ++i) {
        SceneObject& reel = machine.AddChild("Reel");
        for (const char* symbol : {"blue", "red", "green", "gold", "grey", "pink"})
            reel.AddChild(symbol);
        slots.reel.emplace_back(reel.Add<Reel>());
    }
    finger.Wait(0.1);
    finger.TapKey(Key{'k'});
    EXPECT_TRUE(slots.reel.back()->spin);
    finger.WaitUntil("the last reel", [&] { return !slots.startSpin; }, 6.5);

    for (const Ref<Reel>& reel : slots.reel) {
        EXPECT_EQ(reel->Object().FindChild("red")->Position().y, 400);
        // A set drops duplicates, so two symbols resting at one height would leave fewer than the
        // six expected values.
        std::set<float> heights;
        for (const SceneObject* symbol : reel->Object().Children())
            heights.insert(symbol->Position().y);
        EXPECT_EQ(heights, (std::set<float>{100, 200, 300, 400, 500, 600}));
    }
}

}  // namespace
