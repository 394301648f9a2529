/*
 * Covers two other sound players: a manager that looks its effects up in a collection of records,
 * and a sound manager with one source per channel and a list of clips for each kind of sound. For
 * the first, the tests check the single instance, the limits held in the records and the report of
 * unknown names. For the second, they check which channel a clip ends up on, what the music switch
 * brings back and that channels left unset do no harm.
 */
#include <algorithm>

#include "framework/ui/audio/hybird_audio_manager.h"
#include "framework/ui/audio/sound_manager.h"
#include "tests/support/engine_test.h"

namespace {

using namespace Zentha::Components;
using AudioVariants = EngineTest;
using Texts = std::vector<std::string>;

// Each call makes another object with its own manager. Where one already exists the new one goes
// away with the next step, so keep a Ref, not the plain reference, across steps.
HybirdAudioManager& NewHybirdManager() {
    auto& manager = SceneObject::Create().Add<HybirdAudioManager>();
    manager.BuildSources();
    return manager;
}

// Looks at the pool alone; the unlimited source has to be checked separately.
auto Sounding(const BaseAudioManager& manager) {
    return std::ranges::count_if(manager.mSFXSources, &SoundSource::IsPlaying);
}

TEST_F(AudioVariants, TheFirstManagerStaysAndALaterOneDestroysItself) {
    const Ref first = NewHybirdManager();
    const Ref second = NewHybirdManager();
    host->Step();
    EXPECT_EQ(HybirdAudioManager::Instance(), first.Get());
    // A Ref turns false when its object is gone, which a plain reference could not show.
    EXPECT_FALSE(second);
}

TEST_F(AudioVariants, AHybirdEffectIsFoundInAnyCaseAndKeepsToItsRecordsLimit) {
    HybirdAudioManager& manager = NewHybirdManager();
    const auto* coins = HybirdAudioCollection::Instance().GetClip("coins", false);
    // Two calls more than the record allows, so the limit is passed whatever its value in the
    // data.
    for (int i = 0; i < coins->limitNumber + 2; ++i) manager.PlaySFX("CoInS");
    EXPECT_EQ(Sounding(manager), coins->limitNumber);

    manager.StopSFXById(coins->id);
    manager.EnableSFX(false);
    manager.PlaySFXById(coins->id);
    EXPECT_EQ(Sounding(manager), 0);
}

TEST_F(AudioVariants, AnUnknownHybirdNameIsLoggedOnceAndPlaysNothing) {
    const HybirdAudioManager& manager = NewHybirdManager();
    auto& effect = SceneObject::Create().Add<HybirdAudioSFX>();
    // The name is set before the first step, so that both the step and the play meet it. Together
    // they may log the miss only once.
    effect.mIdStrings = {"kazoo"};
    host->Step();
    effect.PlaySFX();
    EXPECT_EQ(log.Texts(LogLevel::Error), Texts{"Not found SFX id kazoo"});
    EXPECT_EQ(Sounding(manager), 0);
    EXPECT_FALSE(manager.mSFXSourceUnlimited->IsPlaying());
}

TEST_F(AudioVariants, TheSoundManagerFallsBackOnTheOtherListAndRestartsOnlyTheBackground) {
    auto& sounds = SceneObject::Create().Add<SoundManager>();
    // The channels are plain members that start unset, so the loop fills them through their
    // addresses.
    for (auto* channel :
         {&sounds.BackgroundSoundSource, &sounds.EffectSoundSource, &sounds.GameplaySoundSource}) {
        *channel = sounds.Object().Add<SoundSource>();
    }
    sounds.listBackgroundSnd = {SoundClip::Load("Victory")};
    sounds.listSuggestionSnd = {SoundClip::Load("ready")};

    sounds.playSuggestion(-1);
    EXPECT_EQ(log.Texts(LogLevel::Error), Texts{"Out of list suggestion"});
    sounds.PlayBackgroundSound("Victory");
    // The clip is missing from the effects and found among the suggestions, and so it sounds on
    // the gameplay channel instead of the effect channel.
    sounds.PlayEffectSound("ready");
    EXPECT_TRUE(sounds.GameplaySoundSource->IsPlaying());
    EXPECT_FALSE(sounds.EffectSoundSource->IsPlaying());

    sounds.SetIsEnableMusic(false);
    // Ignored while the switch is off. Switching on again brings back the background alone, and
    // this effect is not made up for.
    sounds.PlayEffectSound("ready");
    EXPECT_FALSE(sounds.BackgroundSoundSource->IsPlaying());
    sounds.SetIsEnableMusic(true);
    EXPECT_TRUE(sounds.BackgroundSoundSource->IsPlaying());
    EXPECT_FALSE(sounds.GameplaySoundSource->IsPlaying());
}

TEST_F(AudioVariants, ASoundManagerWithOnlySomeChannelsTakesEveryCall) {
    auto& sounds = SceneObject::Create().Add<SoundManager>();
    sounds.ParralaxEffect = sounds.Object().Add<SoundSource>();
    const SoundClipPtr clip = SoundClip::Load("ready");
    // With the clip in each of these lists a lookup by name or index succeeds, and the calls get
    // as far as the channel that is not set.
    for (auto* list : {&sounds.listSpeechSnd, &sounds.listBackgroundSnd, &sounds.listEffectSnd,
                       &sounds.listSuggestionSnd, &sounds.listParralaxEffect}) {
        *list = {clip};
    }

    EXPECT_NO_THROW({
        sounds.SetIsEnableBGM(false);
        sounds.SetIsEnableBGM(true);
        sounds.PauseBackgroundSound(true);
        sounds.PauseBackgroundSound(false);
        sounds.PlaySpeechSound("ready");
        sounds.playSpeechSound(0);
        sounds.PlayBackgroundSound("ready");
        sounds.PlayEffectSound("ready");
        sounds.PlayGameplaySound("ready");
        sounds.playSuggestion(0);
        sounds.SetIsEnableMusic(false);
        sounds.SetIsEnableMusic(true);
    });
    // None of the calls above may fall back on the one channel that exists.
    EXPECT_FALSE(sounds.ParralaxEffect->IsPlaying());
    sounds.playParralaxEffect("ready");
    EXPECT_TRUE(sounds.ParralaxEffect->IsPlaying());
}

}  // namespace
