#include "engine/audio/sound_source.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/audio/sound_output.h"

inline namespace engine {
namespace {

constexpr float highestPitch = 8.0f;

void Release(std::uint64_t& voice) {
    if (voice != 0) SoundOutput::Current().GetMixer()->Stop(std::exchange(voice, 0));
}

}  // namespace

void SoundSource::SetClip(SoundClipPtr value) {
    if (value == clip) return;
    EndOwnClip();
    clip = std::move(value);
}

void SoundSource::SetVolume(float value) { volume = std::clamp(value, 0.0f, 1.0f); }

void SoundSource::SetPitch(float value) {
    pitch = std::clamp(value, 1 / highestPitch, highestPitch);
}

void SoundSource::Play() {
    EndOwnClip();
    Begin(clip, false);
}

void SoundSource::PlayOnce(const SoundClipPtr& shot) { Begin(shot, true); }

void SoundSource::Stop() {
    Silence();
    playbacks->clear();
}

// The mixer hears of a frame's changes here, all at once. A playback that has run out is only
// forgotten, never stopped: the device lags the clock a little and would lose the end of it.
void SoundSource::OnLateFrame() {
    if (paused || inBackground) return Silence();

    for (Playback& playback : *playbacks) {
        Voice(playback);
        playback.position += Clock::RealDelta() * pitch;
        if (Loops(playback)) {
            playback.position = std::fmod(playback.position, playback.clip->Duration());
        }
    }
    std::erase_if(*playbacks, [](const Playback& playback) {
        return playback.position >= playback.clip->Duration();
    });
}

void SoundSource::OnDisable() {
    Stop();
    inBackground = false;  // Switched off, it would not hear of the app's return.
}

void SoundSource::OnAppPause(bool appPaused) {
    inBackground = appPaused;
    if (inBackground) Silence();
}

void SoundSource::Begin(const SoundClipPtr& sound, bool isOneShot) {
    if (!sound || !IsEnabled() || !Object().IsActiveInScene()) return;
    paused = false;
    playbacks->push_back({.clip = sound, .isOneShot = isOneShot});
}

void SoundSource::EndOwnClip() {
    const auto own = std::ranges::find(*playbacks, false, &Playback::isOneShot);
    if (own == playbacks->end()) return;
    Release(own->voice);
    playbacks->erase(own);
}

void SoundSource::Voice(Playback& playback) const {
    Mixer* mixer = SoundOutput::Current().GetMixer();
    if (!mixer) return;

    const Mixer::VoiceSettings settings{muted ? 0.0f : volume, pitch, Loops(playback)};
    if (playback.voice == 0) {
        playback.voice = mixer->Start(playback.clip, settings, playback.position);
    } else {
        mixer->Adjust(playback.voice, settings);
    }
}

void SoundSource::Silence() {
    for (Playback& playback : *playbacks) Release(playback.voice);
}

}  // namespace engine
