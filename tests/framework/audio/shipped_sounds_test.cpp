/*
 * Checks the sounds that ship with the game rather than the code alone. One test compares the
 * files with the collection and its named indexes. The other plays a battle over the music,
 * records the output and measures loudness and peaks, so a change to a sound file, a volume or a
 * limit can make it fail.
 */
#include <algorithm>
#include <cmath>
#include <filesystem>
#include <numeric>

#include "engine/audio/sound_output.h"
#include "engine/base/error.h"
#include "engine/base/random.h"
#include "engine/storage/resources.h"
#include "framework/ui/audio/audio_collection.h"
#include "framework/ui/audio/audio_ids.h"
#include "framework/ui/audio/audio_manager.h"
#include "tests/support/engine_test.h"

namespace {

using namespace Utilities::Components;
using ShippedSounds = EngineTest;

// Takes the mean of the squared samples on a logarithmic scale: a steady level of 0.1 gives 0.01,
// or -20. Starting the sum at 0.0 keeps it in double precision. There must be at least one sample,
// and pure silence gives minus infinity.
double Decibels(const Recording& heard) {
    const auto& samples = heard.samples;
    const double energy = std::inner_product(samples.begin(), samples.end(), samples.begin(), 0.0);
    return 10 * std::log10(energy / static_cast<double>(samples.size()));
}

TEST_F(ShippedSounds, EveryFileIsInTheCollectionAndTheNamedIndexesHold) {
    const AudioCollection& collection = AudioCollection::Instance();
    for (const std::filesystem::path file : Resources::List("sounds", ".wav")) {
        const std::string name = file.stem();
        EXPECT_TRUE(collection.GetSFXClip(name) || collection.GetMusicClip(name)) << name;
    }
    // The indexes have to run without gaps from the first to the last, and an index must lead to
    // the same clip as the name stored for it. Reordering the collection breaks this.
    for (int id = SfxIDs::DEFEAT; id <= SfxIDs::VICTORY; ++id) {
        EXPECT_EQ(collection.GetSFXClip(id), SoundClip::Load(At(SfxIDs::idStrings, id)));
    }
}

TEST_F(ShippedSounds, FortyFightersRiseAboveTheMusicAndStayUnderTheLimiter) {
    auto& manager = SceneObject::Create().Add<AudioManager>();
    manager.BuildSources(SoundClip::Load("BGBattle"));
    SoundOutput& output = SoundOutput::Current();
    output.StartRecording();
    host->Run(5);
    // Taking a recording starts the next one, so the music measured here is not part of the
    // battle.
    const double music = Decibels(output.TakeRecording());

    const char* blows[] = {"club", "sword",    "swordecho",       "heavy_blow",
                           "bow",  "crossbow", "catapult_impact", "death_soldier"};
    for (int fighter = 0; fighter < 40; ++fighter) {
        // Random times keep the forty from striking in step. Five fighters share each blow, below
        // its limit of 10. The lambda copies the pointer to the name, as it runs long after this
        // loop.
        manager.CallEvery(Random::Effects().Unit(), Random::Effects().Float(0.8f, 1.3f),
                          [blow = blows[fighter % 8]] { AudioManager::TryPlaySFX(blow, 10); });
    }
    host->Run(5);
    for (const char* name : {"major_house_destroyed", "skill_hero3"}) manager.PlaySFX(name, 1);
    host->Run(5);

    const Recording battle = output.TakeRecording();
    // Six decibels are about four times the power of the music alone.
    EXPECT_GT(Decibels(battle), music + 6);
    EXPECT_LT(std::ranges::max(battle.samples), 0.99f);
    EXPECT_GT(std::ranges::min(battle.samples), -0.99f);
}

}  // namespace
