/*
 * Finds a clip in a channel's list and plays it on that channel, with every play request passing
 * through `PlayOn`, which tests the main switch. The background has a second switch and sounds
 * only when both are on. Requests made while a switch holds them back are dropped rather than
 * queued.
 */
#include "framework/ui/audio/sound_manager.h"

#include "engine/base/log.h"
#include "framework/ui/audio/audio_collection.h"

namespace {

using Zentha::Components::ClipAt;

// A name that is not in the list ends as a null clip, which `PlayOn` turns down.
SoundClipPtr ClipNamed(const std::vector<SoundClipPtr>& clips, std::string_view name) {
    return ClipAt(clips, Zentha::Components::IndexOfClip(clips, name));
}

}  // namespace

void SoundManager::SetIsEnableMusic(bool value) {
    enableMusic = value;
    if (enableMusic) {
        // Plays whatever clip the background source already holds. The other channels stay silent
        // until their next request.
        if (enableBgMusic && BackgroundSoundSource) BackgroundSoundSource->Play();
        return;
    }
    for (const Ref<SoundSource>& channel :
         {SpeechSoundSource, BackgroundSoundSource, EffectSoundSource, GameplaySoundSource,
          ParralaxEffect}) {
        if (channel) channel->Stop();
    }
}

void SoundManager::SetIsEnableBGM(bool value) {
    enableBgMusic = value;
    if (!BackgroundSoundSource) return;
    // Both switches count: turning the background on while the main switch is off leaves it
    // stopped, and `SetIsEnableMusic` starts it later.
    if (enableBgMusic && enableMusic) {
        BackgroundSoundSource->Play();
    } else {
        BackgroundSoundSource->Stop();
    }
}

void SoundManager::PlaySpeechSound(std::string_view name) {
    PlayOn(SpeechSoundSource, GetSpeechAudioClipFromName(name));
}

void SoundManager::playSpeechSound(int index) {
    PlayOn(SpeechSoundSource, GetSpeechAudioClipByID(index));
}

void SoundManager::PlayBackgroundSound(std::string_view name) {
    if (enableBgMusic) PlayOn(BackgroundSoundSource, GetBackgroundAudioClipFromName(name));
}

void SoundManager::playParralaxEffect(std::string_view name) {
    PlayOn(ParralaxEffect, getParralaxAudioClipFromName(name));
}

void SoundManager::playSuggestion(int index) {
    // Testing the switch before the lookup keeps a bad index from being logged while sound is off.
    if (enableMusic) PlayOn(GameplaySoundSource, GetGameplayAudioClipByID(index));
}

void SoundManager::PauseBackgroundSound(bool isPause) {
    if (!BackgroundSoundSource) return;
    if (isPause) {
        BackgroundSoundSource->Pause();
    } else {
        BackgroundSoundSource->Resume();
    }
}

void SoundManager::PlayEffectSound(std::string_view name) {
    // A name in both lists sounds on the effect channel here and on the gameplay channel in
    // `PlayGameplaySound`. One found only among the gameplay clips makes the first call return
    // false, and the second call plays it.
    if (PlayOn(EffectSoundSource, GetEffectAudioClipFromName(name))) return;
    PlayOn(GameplaySoundSource, GetGameplayAudioClipFromName(name));
}

void SoundManager::PlayGameplaySound(std::string_view name) {
    if (PlayOn(GameplaySoundSource, GetGameplayAudioClipFromName(name))) return;
    PlayOn(EffectSoundSource, GetEffectAudioClipFromName(name));
}

SoundClipPtr SoundManager::GetSpeechAudioClipFromName(std::string_view name) const {
    return ClipNamed(listSpeechSnd, name);
}

SoundClipPtr SoundManager::GetBackgroundAudioClipFromName(std::string_view name) const {
    return ClipNamed(listBackgroundSnd, name);
}

SoundClipPtr SoundManager::GetEffectAudioClipFromName(std::string_view name) const {
    return ClipNamed(listEffectSnd, name);
}

SoundClipPtr SoundManager::GetGameplayAudioClipFromName(std::string_view name) const {
    return ClipNamed(listSuggestionSnd, name);
}

SoundClipPtr SoundManager::getParralaxAudioClipFromName(std::string_view name) const {
    return ClipNamed(listParralaxEffect, name);
}

SoundClipPtr SoundManager::GetSpeechAudioClipByID(int nameID) const {
    return ClipAt(listSpeechSnd, nameID);
}

SoundClipPtr SoundManager::GetGameplayAudioClipByID(int id) const {
    // Only logs; the lookup below still runs and yields no clip for such a position.
    if (id < 0 || id >= std::ssize(listSuggestionSnd)) Log::Error("Out of list suggestion");
    return ClipAt(listSuggestionSnd, id);
}

bool SoundManager::PlayOn(const Ref<SoundSource>& channel, const SoundClipPtr& clip) const {
    // Returns before the clip is set, so a request made while off does not change what the
    // background resumes with.
    if (!enableMusic || !clip) return false;
    if (channel) {
        channel->SetClip(clip);
        channel->Play();
    }
    return true;
}
