/*
 * Loads the game's unit and house models and checks what can be measured in them: clips, hand
 * positions and team-coloured surfaces. Small helpers list the clips a unit needs and find where a
 * node stands at a given moment of a clip. The tests walk through model names built from a kind
 * and a stage or age number, and attach the name to a failure.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/render/model.h"
#include "tests/support/engine_test.h"

namespace {

using ModelArt = EngineTest;

// These are the stems of the model names; a stage number is added, as in "miner_0".
const std::vector<std::string> Units = {"miner",    "melee_1",  "melee_2",  "melee_3",
                                        "melee_4",  "archer_1", "archer_2", "archer_3",
                                        "archer_4", "hero_1",   "hero_2",   "hero_3"};

// One vertex on the team surface is enough.
bool ShowsTeamColour(const Model& model) {
    return std::ranges::count(model.Vertices(), Model::Surface::Team, &Model::Vertex::surface) > 0;
}

// Seven clips are common to the units; the miner needs nine and a hero eight.
std::vector<std::string> ClipsOf(const std::string& unit) {
    std::vector<std::string> clips = {"idle",  "walk",    "run",   "attack",
                                      "death", "victory", "defeat"};
    if (unit == "miner") clips.insert(clips.end(), {"mine", "carry"});
    if (unit.starts_with("hero")) clips.emplace_back("skill");
    return clips;
}

Vec3 NodePosition(const Model& model, std::string_view node, std::string_view clip, float time) {
    // Column 3 of the node's matrix holds its translation. `value` throws if the model has no such
    // node.
    return model.PoseNode(model.FindNode(node).value(), {model.FindClip(clip), time})[3];
}

TEST_F(ModelArt, EveryUnitHasTheHandsAndClipsThatTheGameAsksFor) {
    for (const std::string& unit : Units) {
        // Twelve units in five stages make sixty models.
        for (int stage = 0; stage < 5; ++stage) {
            const auto model = Model::Load("units/" + unit + "_" + std::to_string(stage));
            SCOPED_TRACE(model->Name());
            for (const std::string& clip : ClipsOf(unit)) {
                // Stops the test at a missing clip, since the checks below use the clips directly.
                ASSERT_NE(model->FindClip(clip), nullptr) << clip;
            }
            // With a length of 1, time 0.5 in the next test is exactly half way through the
            // attack.
            EXPECT_FLOAT_EQ(model->FindClip("attack")->length, 1);
            // Guards against swapped hands: the left one must have the smaller x at the start of
            // the idle clip.
            EXPECT_LT(NodePosition(*model, "hand_l", "idle", 0).x,
                      NodePosition(*model, "hand_r", "idle", 0).x);
            EXPECT_TRUE(ShowsTeamColour(*model));
        }
    }
}

TEST_F(ModelArt, MeleeBlowsLandAheadHalfWayThroughTheAttack) {
    for (const std::string unit : {"melee_1", "melee_2", "melee_3", "melee_4", "hero_2"}) {
        const auto model = Model::Load("units/" + unit + "_0");
        // The right hand must move forward by more than one unit along z between 0.35 and 0.5. A
        // hand at z 2 would have to pass 3.
        EXPECT_GT(NodePosition(*model, "hand_r", "attack", 0.5f).z,
                  NodePosition(*model, "hand_r", "attack", 0.35f).z + 1)
            << unit;
    }
}

TEST_F(ModelArt, EveryHouseAndRuinShowsItsTeam) {
    for (const std::string kind : {"centre", "barracks", "range"}) {
        // Three kinds in four ages, whole and ruined, make 24 models.
        for (int age = 0; age < 4; ++age) {
            const std::string name = "houses/" + kind + "_" + std::to_string(age);
            EXPECT_TRUE(ShowsTeamColour(*Model::Load(name))) << name;
            EXPECT_TRUE(ShowsTeamColour(*Model::Load(name + "_ruin"))) << name;
        }
    }
}

}  // namespace
