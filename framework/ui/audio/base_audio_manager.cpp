/*
 * Plays one music track and many effects through sound sources on child objects. `BuildSources`
 * must run first, since the other methods use the music source and the pool without a test.
 * Looping and limited effects take a source from the pool, while unlimited ones share a single
 * source outside it. `stopPlaying` links the music and volume methods: a music stop sets it, and
 * playing music clears it.
 */
#include "framework/ui/audio/base_audio_manager.h"

#include <exception>
#include <string>
#include <utility>

#include "engine/base/log.h"
#include "engine/base/random.h"
#include "engine/motion/tween.h"

namespace Zentha::Components {
namespace {

constexpr std::size_t smallPool = 4;
constexpr std::size_t filledPool = 21;

std::string SourceName(std::size_t number) { return "SFX_" + std::to_string(number); }

float RandomPitch(float multiplier) {
    if (multiplier == 1) return 1;
    RandomStream& random = Random::Effects();
    // Raising and lowering are equally likely: with a multiplier of 2, half the draws fall between
    // 0.5 and 1 and half between 1 and 2. One draw over the whole range would raise the pitch two
    // times in three.
    return random.Unit() < 0.5f ? random.Float(1 / multiplier, 1) : random.Float(1, multiplier);
}

void Free(SoundSource& source) {
    source.Stop();
    // A source without a clip counts as free when the next effect looks for one.
    source.SetClip(nullptr);
}

/// Replaces any fade of the source; with no duration the volume is set at once.
void FadeVolume(SoundSource& source, float volume, float duration,
                BaseAudioManager::Callback onComplete = {}) {
    // A fade still running would go on writing its own volume over the new one.
    Tween::KillAllOf(source);
    if (duration > 0) {
        Tween::Property(source, &SoundSource::Volume, &SoundSource::SetVolume, volume, duration)
            .InRealTime()
            .WhenDone(std::move(onComplete));
        return;
    }
    source.SetVolume(volume);
    if (onComplete) onComplete();
}

}  // namespace

void BaseAudioManager::BuildSources(SoundClipPtr music) {
    // `CreateAudioSources` takes the first source it finds as the music, so one must exist before
    // it runs.
    Object().AddChild("Music").Add<SoundSource>();
    CreateAudioSources();
    mMusicSource->SetClip(std::move(music));
    mMusicSource->SetLooping(true);
    // Added after the scan, which would otherwise take it into the pool.
    mSFXSourceUnlimited = Object().AddChild("SFX_Unlimited").Add<SoundSource>();
}

void BaseAudioManager::EnableMusic(bool value) {
    // The new value is stored before the hook runs, so an override that saves the switches sees
    // it.
    if (std::exchange(enabledMusic, value) != value) OnSwitchChanged();
    mMusicSource->SetMuted(!value);
    // Starts the music even when `value` is false. It then runs muted, and enabling it later only
    // has to unmute it.
    if (!mMusicSource->IsPlaying()) mMusicSource->Play();
}

void BaseAudioManager::EnableSFX(bool value) {
    if (std::exchange(enabledSFX, value) != value) OnSwitchChanged();
    for (const Ref<SoundSource>& source : mSFXSources) source->SetMuted(!value);
}

void BaseAudioManager::PlaySFX(const SoundClipPtr& clip, int limitNumber, bool loop,
                               float pitchRandomMultiplier) {
    SoundSource* source = clip ? GetSFXSouce(clip, limitNumber, loop) : nullptr;
    if (!source) return;

    // A pooled source still has the settings of its last effect, so each one is set anew.
    source->SetVolume(1);
    source->SetLooping(loop);
    // Needed for a single play too: copies are counted and stopped by comparing the clips that the
    // sources hold.
    source->SetClip(clip);
    source->SetPitch(RandomPitch(pitchRandomMultiplier));
    if (loop) {
        source->Play();
    } else {
        source->PlayOnce(clip);
    }
}

void BaseAudioManager::StopSFX(const SoundClipPtr& clip) {
    if (!clip) return;
    for (const Ref<SoundSource>& source : mSFXSources) {
        if (source->Clip() == clip) Free(*source);
    }
}

void BaseAudioManager::StopSFXs() {
    for (const Ref<SoundSource>& source : mSFXSources) Free(*source);
}

void BaseAudioManager::PlayMusic(const SoundClipPtr& clip, bool loop, float fadeDuration,
                                 float volume) {
    stopPlaying = false;
    if (!clip) return;
    mMusicSource->SetClip(clip);
    mMusicSource->SetLooping(loop);
    // With music disabled, the clip and loop flag are still set, ready for a later `EnableMusic`
    // to start.
    if (enabledMusic) PlayMusic(fadeDuration, volume);
}

void BaseAudioManager::PlayMusic(float fadeDuration, float volume) {
    stopPlaying = false;
    mMusicSource->Play();
    mMusicSource->SetVolume(0);
    FadeVolume(*mMusicSource, volume, fadeDuration);
}

void BaseAudioManager::StopMusic(float fadeDuration, Callback onComplete) {
    // `onComplete` is not called when nothing is playing.
    if (!mMusicSource->IsPlaying()) return;
    // Stays set after the stop, until music is played again. Meanwhile `SetMusicVolume` does
    // nothing, as its fade would replace the one that ends in the stop.
    stopPlaying = true;

    // A timed fade leaves the volume at 1, an immediate stop leaves it as it was. It must be read
    // here, because it is 0 by the time the callback runs.
    const float volumeAfter = fadeDuration > 0 ? 1 : MusicVolume();
    FadeVolume(*mMusicSource, 0, fadeDuration,
               [music = mMusicSource, volumeAfter, onComplete = std::move(onComplete)] {
                   music->SetVolume(volumeAfter);
                   music->Stop();
                   if (onComplete) onComplete();
               });
}

void BaseAudioManager::SetMusicVolume(float value, float fadeDuration, Callback onComplete) {
    if (!stopPlaying) FadeVolume(*mMusicSource, value, fadeDuration, std::move(onComplete));
}

void BaseAudioManager::SetSFXVolume(float value, float fadeDuration, const Callback& onComplete) {
    if (stopPlaying) return;
    // A callback may play an effect and so grow the pool.
    for (const Ref<SoundSource>& source : std::vector(mSFXSources)) {
        // `onComplete` runs once for each source that is playing, and not at all when none is.
        if (source->IsPlaying()) FadeVolume(*source, value, fadeDuration, onComplete);
    }
}

void BaseAudioManager::CreateAudioSources() {
    mSFXSources.clear();
    const auto found = Object().FindAllBelow<SoundSource>(Search::Everything);
    for (std::size_t i = 0; i < found.size(); ++i) {
        found[i]->Object().SetName(i == 0 ? "Music" : SourceName(i));
        (i == 0 ? mMusicSource : mSFXSources.emplace_back()) = found[i];
    }
    // Five or more effect sources found in place are left as they are; four or fewer are topped up
    // to 21.
    if (mSFXSources.size() > smallPool) return;
    while (mSFXSources.size() < filledPool) CreateMoreSFXSource();
}

SoundSource& BaseAudioManager::CreateMoreSFXSource() {
    SceneObject& child = Object().AddChild(SourceName(mSFXSources.size()));
    // The reference is to the source, not to its entry in the pool, so it stays good when the
    // vector grows.
    return *mSFXSources.emplace_back(child.Add<SoundSource>());
}

SoundSource* BaseAudioManager::GetSFXSouce(const SoundClipPtr& clip, int limitNumber, bool loop) {
    try {
        if (loop) return SourceForLoop(clip);
        return limitNumber > 0 ? SourceWithinLimit(clip, limitNumber) : mSFXSourceUnlimited.Get();
    } catch (const std::exception& failure) {
        Log::Error(failure.what());
        return nullptr;
    }
}

// Takes the first usable source from the back. It never grows the pool, so a loop stays silent
// while every source is busy with another clip.
SoundSource* BaseAudioManager::SourceForLoop(const SoundClipPtr& clip) const {
    for (auto entry = mSFXSources.rbegin(); entry != mSFXSources.rend(); ++entry) {
        SoundSource& source = **entry;
        if (!source.Clip() || !source.IsPlaying() || source.Clip() == clip) return &source;
    }
    return nullptr;
}

SoundSource* BaseAudioManager::SourceWithinLimit(const SoundClipPtr& clip, int limitNumber) {
    int copies = 0;
    SoundSource* lastFree = nullptr;
    for (const Ref<SoundSource>& source : mSFXSources) {
        // A finished effect still holds its clip. Clearing it keeps it out of the count and marks
        // the source as free.
        if (!source->IsPlaying()) source->SetClip(nullptr);
        if (source->Clip() == clip) ++copies;
        if (!source->Clip()) lastFree = source.Get();
    }
    // Tested before the pool can grow, so a refused effect adds no source. With a limit of 2, a
    // third copy is refused while two are playing.
    if (copies >= limitNumber) return nullptr;
    return lastFree ? lastFree : &CreateMoreSFXSource();
}

// The arguments are taken by value because the routine outlives the call that started it.
Routine BaseAudioManager::IELerp(float time, std::function<void(float)> onUpdate,
                                 Callback onFinished) {
    for (float elapsed = Clock::Delta(); elapsed < time; elapsed += Clock::Delta()) {
        // The share stays below 1, so the end value is left to `onFinished`. With a time of 0.5
        // and steps of 0.2 it is 0.4, then 0.8, and the third step finishes.
        if (onUpdate) onUpdate(elapsed / time);
        co_await NextFrame();
    }
    if (onFinished) onFinished();
}

}  // namespace Zentha::Components
