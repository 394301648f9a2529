#pragma once

#include <cstdint>

#include "engine/audio/sound_clip.h"
#include "engine/base/recycling.h"
#include "engine/base/transient.h"
#include "engine/scene/component.h"

inline namespace engine {

/// Plays its own clip and any number of one-shots, equally loud wherever its object stands.
///
/// Its state follows the engine's real clock, so it is the same at any time scale and with or
/// without an audio device. Switching the source off stops it, and while off it starts nothing.
class SoundSource : public Component {
public:
    const SoundClipPtr& Clip() const { return clip; }

    /// Another clip ends the playing of the previous one. One-shots go on.
    void SetClip(SoundClipPtr value);

    /// Of the source's own clip; one-shots never loop.
    void SetLooping(bool value) { looping = value; }

    /// From 0 to 1.
    float Volume() const { return volume; }
    void SetVolume(float value);

    /// A factor on speed and frequency alike, from 1/8 to 8.
    float Pitch() const { return pitch; }
    void SetPitch(float value);

    /// A muted source plays on unheard.
    bool IsMuted() const { return muted; }
    void SetMuted(bool value) { muted = value; }

    /// Starts the source's clip, if it has one, from the beginning.
    void Play();

    /// Plays a clip once, over whatever else the source is playing.
    void PlayOnce(const SoundClipPtr& shot);

    /// Ends the clip and every one-shot.
    void Stop();

    /// Holds everything where it is, until `Resume` or the next play.
    void Pause() { paused = true; }
    void Resume() { paused = false; }

    /// While the clip or any one-shot sounds, muted or not, and the source is not paused.
    bool IsPlaying() const { return !paused && !playbacks->empty(); }

private:
    struct Playback {
        SoundClipPtr clip;
        bool isOneShot = false;
        double position = 0;
        std::uint64_t voice = 0;
    };

    void OnLateFrame() override;
    void OnDisable() override;
    void OnAppPause(bool appPaused) override;

    void Begin(const SoundClipPtr& sound, bool isOneShot);
    void EndOwnClip();
    void Voice(Playback& playback) const;
    void Silence();
    bool Loops(const Playback& playback) const { return looping && !playback.isOneShot; }

    SoundClipPtr clip;
    float volume = 1.0f;
    float pitch = 1.0f;
    bool looping = false;
    bool muted = false;
    bool paused = false;
    bool inBackground = false;
    Transient<RecycledVector<Playback>> playbacks;
};

}  // namespace engine
