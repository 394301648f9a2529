#pragma once

#include <functional>
#include <vector>

#include "engine/audio/sound_source.h"
#include "engine/scene/component.h"

namespace Zentha::Components {

/// One music channel and a pool of effect sources, with a switch for each and a limit on how many
/// copies of an effect sound at once. Fades run in real time, so they go on in a paused game.
class BaseAudioManager : public Component {
public:
    using Callback = std::function<void()>;

    /// The pool. It grows when a limited effect finds no free source.
    std::vector<Ref<SoundSource>> mSFXSources;
    /// Plays every effect that has no limit and does not loop.
    Ref<SoundSource> mSFXSourceUnlimited;
    Ref<SoundSource> mMusicSource;

    /// For scene builders: makes all three as child objects, with `music` waiting to loop.
    void BuildSources(SoundClipPtr music = nullptr);

    bool EnabledSFX() const { return enabledSFX; }
    bool EnabledMusic() const { return enabledMusic; }
    float MusicVolume() const { return mMusicSource->Volume(); }

    /// Mutes or unmutes the music, and starts it if it is not playing.
    void EnableMusic(bool value);
    /// Mutes or unmutes the pool.
    void EnableSFX(bool value);

    /// Dropped while `limitNumber` copies sound; 0 or less is no limit. The pitch is drawn between
    /// 1 / `pitchRandomMultiplier` and `pitchRandomMultiplier`. Does not look at the switch.
    void PlaySFX(const SoundClipPtr& clip, int limitNumber, bool loop,
                 float pitchRandomMultiplier = 1);
    void StopSFX(const SoundClipPtr& clip);
    void StopSFXs();

    /// With music switched off, the clip waits on the source.
    void PlayMusic(const SoundClipPtr& clip, bool loop, float fadeDuration = 0, float volume = 1);
    /// Plays the current clip again, whatever the switch.
    void PlayMusic(float fadeDuration = 0, float volume = 1);
    /// Does nothing, and does not call back, when no music plays.
    void StopMusic(float fadeDuration = 0, Callback onComplete = {});

    /// Both do nothing from a `StopMusic` until the next `PlayMusic`. The second acts on the pooled
    /// sources that are playing, and calls back once for each.
    void SetMusicVolume(float value, float fadeDuration = 0, Callback onComplete = {});
    void SetSFXVolume(float value, float fadeDuration = 0, const Callback& onComplete = {});

protected:
    virtual void OnSwitchChanged() {}

    /// Takes the first source at or below this object for the music and the others for the pool,
    /// which it fills up if it is small.
    void CreateAudioSources();
    SoundSource& CreateMoreSFXSource();

    /// The source for an effect, or null if the effect is to be dropped.
    SoundSource* GetSFXSouce(const SoundClipPtr& clip, int limitNumber, bool loop);

    /// Reports its progress from 0 towards 1 every frame for `time` scaled seconds.
    static Routine IELerp(float time, std::function<void(float)> onUpdate, Callback onFinished);

    bool enabledSFX = true;
    bool enabledMusic = true;

private:
    SoundSource* SourceForLoop(const SoundClipPtr& clip) const;
    SoundSource* SourceWithinLimit(const SoundClipPtr& clip, int limitNumber);

    bool stopPlaying = false;
};

}  // namespace Zentha::Components
