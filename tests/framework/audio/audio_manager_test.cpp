/*
 * Checks how the audio manager shares out its sources for effects, fades volumes and remembers its
 * switches. Effects with a limit play from a pool that can grow, and those with a limit of 0 go to
 * one separate source. Music has a source of its own, whose fades can be interrupted. Running the
 * host lets time pass, so that clips end and fades finish. The switches go through the save store
 * and are read back after a restart.
 */
#include "framework/ui/audio/audio_manager.h"

#include <algorithm>

#include "engine/storage/save_store.h"
#include "framework/ui/audio/audio_sfx.h"
#include "tests/support/engine_test.h"

namespace {

using namespace Utilities::Components;

class AudioManagerTest : public EngineTest {
protected:
    AudioManagerTest() { Boot(); }

    // Can be called again within a test. Without a restart it adds a second manager beside the
    // first; after a restart it builds a new one. Either way the handle is fetched again, as the
    // old one may no longer hold.
    void Boot() {
        Assemble([] {
            SceneObject::Create("Audio").Add<AudioManager>().BuildSources(
                SoundClip::Load("Victory"));
        });
        manager = AudioManager::Instance();
        host->Step();
    }

    // Counts in the pool only, so an effect played without a limit is not seen here.
    int Copies(std::string_view name) const {
        return static_cast<int>(
            std::ranges::count_if(manager->mSFXSources, [&](const auto& source) {
                return source->IsPlaying() && source->Clip()->Name() == name;
            }));
    }

    bool IsAnyEffectPlaying() const {
        return manager->mSFXSourceUnlimited->IsPlaying() ||
               std::ranges::any_of(manager->mSFXSources, &SoundSource::IsPlaying);
    }

    Ref<AudioManager> manager;
};

TEST_F(AudioManagerTest, EachClipKeepsToItsLimitUntilACopyEnds) {
    for (int i = 0; i < 5; ++i) manager->PlaySFX("sword", 3);
    // The limit counts copies of one clip, so three swords do not keep the bow from sounding.
    manager->PlaySFX("bow", 3);
    EXPECT_EQ(Copies("sword"), 3);
    EXPECT_EQ(Copies("bow"), 1);

    // One second outlasts the sword clip, which frees its places.
    host->Run(1);
    manager->PlaySFX("sword", 3);
    EXPECT_EQ(Copies("sword"), 1);

    manager->PlaySFX("club", 0);
    EXPECT_EQ(Copies("club"), 0);
    EXPECT_TRUE(manager->mSFXSourceUnlimited->IsPlaying());
}

TEST_F(AudioManagerTest, AFullPoolGrowsForALimitedEffectButNotForALoop) {
    // The limit of 30 is never reached, so each call needs a free source. Names count from 0, and
    // SFX_21 is therefore the twenty-second.
    for (int i = 0; i < 22; ++i) manager->PlaySFX("sword", 30);
    EXPECT_EQ(Copies("sword"), 22);
    EXPECT_EQ(manager->mSFXSources.back()->Object().Name(), "SFX_21");

    // All 22 sources are busy, and a loop does not make the pool grow; it is simply dropped.
    manager->PlaySFX("bow", 1, true);
    EXPECT_EQ(Copies("bow"), 0);

    host->Run(1);
    manager->PlaySFX("bow", 1, true);
    // The second call meets the limit of 1. Only a loop still sounds after the further second.
    manager->PlaySFX("bow", 1, true);
    host->Run(1);
    EXPECT_EQ(Copies("bow"), 1);
    EXPECT_EQ(manager->mSFXSources.size(), 22);
}

TEST_F(AudioManagerTest, AnEffectFadeCallsBackOncePerPlayingSourceAndNotAfterTheMusicStops) {
    // Loops keep both sources playing through the fade, so that two callbacks are due.
    for (const char* name : {"sword", "bow"}) manager->PlaySFX(name, 1, true);
    int finished = 0;
    manager->SetSFXVolume(0.25f, 0.2f, [&] { ++finished; });
    host->Run(0.5);
    EXPECT_EQ(finished, 2);

    manager->StopMusic();
    // Once the music has stopped, this call neither reports back nor touches a volume: playing
    // sources stay at 0.25 and idle ones at the 1 they had all along.
    manager->SetSFXVolume(0, 0, [&] { ++finished; });
    EXPECT_EQ(finished, 2);
    for (const auto& source : manager->mSFXSources) {
        EXPECT_FLOAT_EQ(source->Volume(), source->IsPlaying() ? 0.25f : 1);
    }
}

TEST_F(AudioManagerTest, ARandomPitchFallsOnBothSidesWithinTheMultiplier) {
    std::vector<float> pitches;
    for (int i = 0; i < 100; ++i) {
        // A limit of 0 sends each play to the same source, where the pitch just drawn can be read.
        manager->PlaySFX("club", 0, false, 1.2f);
        pitches.push_back(manager->mSFXSourceUnlimited->Pitch());
    }
    // The range runs from 1 / 1.2 = 0.833 to 1.2. A hundred draws must come within about 0.02 of
    // both ends without leaving it by more than 0.001.
    EXPECT_NEAR(std::ranges::min(pitches), 1 / 1.2f + 0.01f, 0.011f);
    EXPECT_NEAR(std::ranges::max(pitches), 1.19f, 0.011f);

    // A play without a multiplier must clear the pitch left by the one before.
    manager->PlaySFX("club", 0);
    EXPECT_EQ(manager->mSFXSourceUnlimited->Pitch(), 1);
}

TEST_F(AudioManagerTest, WhatMatchesNoClipOrIsSwitchedOffPlaysNothing) {
    // Case counts in this manager, so SWORD does not find sword. Among the indexes, 0 stands for
    // no clip either.
    for (const char* name : {"", "SWORD", "kazoo"}) manager->PlaySFX(name, 1);
    for (const int index : {-1, 0, 9999}) manager->PlaySFX(index, 1);
    manager->EnableSFX(false);
    manager->PlaySFX("sword", 0);
    EXPECT_FALSE(IsAnyEffectPlaying());
}

TEST_F(AudioManagerTest, AnEffectComponentPlaysAndStopsOnlyTheClipsItNames) {
    auto& effect = SceneObject::Create().Add<AudioSFX>();
    effect.mClips = {"kazoo", "bow"};
    effect.mIsLoop = true;
    // One of the two names has no clip. However often the component is played, the single bow is
    // neither doubled nor stopped.
    for (int i = 0; i < 20; ++i) effect.PlaySFX();
    EXPECT_EQ(Copies("bow"), 1);

    manager->StopSFX(SoundClip::Load("bow"));
    EXPECT_FALSE(IsAnyEffectPlaying());

    for (int i = 0; i < 20; ++i) effect.PlaySFX();
    effect.StopSFX();
    EXPECT_FALSE(IsAnyEffectPlaying());
}

TEST_F(AudioManagerTest, SwitchesAreStoredAtOnceAndSurviveADuplicateAndARestart) {
    manager->EnableMusic(false);
    // The default is true, so false can only come from a stored value.
    EXPECT_FALSE(SaveStore::Main().Get("MUSIC_ENABLE_KEY", true));
    manager->EnableSFX(false);
    // Adds a duplicate manager, which must not write its own defaults over the stored switches.
    Boot();
    EXPECT_FALSE(SaveStore::Main().Get("SOUND_ENABLE_KEY", true));

    Restart();
    Boot();
    EXPECT_FALSE(manager->EnabledSFX());
    EXPECT_TRUE(manager->mMusicSource->IsMuted());
}

TEST_F(AudioManagerTest, MusicChosenWhileSwitchedOffWaitsForTheSwitch) {
    EXPECT_TRUE(manager->mMusicSource->IsPlaying());
    manager->EnableMusic(false);
    manager->PlayMusic("BGBattle", true);
    EXPECT_FALSE(manager->mMusicSource->IsPlaying());

    manager->EnableMusic(true);
    EXPECT_TRUE(manager->mMusicSource->IsPlaying());
    EXPECT_FALSE(manager->mMusicSource->IsMuted());
    EXPECT_EQ(manager->mMusicSource->Clip()->Name(), "BGBattle");
}

TEST_F(AudioManagerTest, AFadedStopRunsInAPausedGameAndOnlyAPlayInterruptsIt) {
    Clock::SetScale(0);
    int stops = 0;
    // The fade lasts a second by real time, as the game clock stands still.
    manager->StopMusic(1, [&] { ++stops; });
    host->Run(0.5);
    // Comes halfway through the fade and cancels it together with its callback; the music then
    // rises to 0.8 within 0.2 seconds.
    manager->PlayMusic(0.2f, 0.8f);
    host->Run(1);
    EXPECT_EQ(stops, 0);
    EXPECT_FLOAT_EQ(manager->MusicVolume(), 0.8f);

    manager->StopMusic(1, [&] { ++stops; });
    host->Run(0.5);
    // Does not disturb the running fade, which is about halfway down from 0.8. The new volume
    // shows once the music has stopped.
    manager->SetMusicVolume(1);
    EXPECT_LT(manager->MusicVolume(), 0.5f);
    host->Run(0.6);
    EXPECT_FALSE(manager->mMusicSource->IsPlaying());
    EXPECT_EQ(manager->MusicVolume(), 1);

    manager->StopMusic(0, [&] { ++stops; });
    // The count spans all three stops. The first was interrupted, and the other two together add
    // one call.
    EXPECT_EQ(stops, 1);
}

}  // namespace
