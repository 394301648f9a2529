#pragma once

#include <string_view>
#include <vector>

#include "engine/audio/sound_source.h"
#include "engine/scene/component.h"

/// Five channels, each with its own list of clips. A new sound on a channel cuts the previous one;
/// a name or position that matches nothing plays nothing.
class SoundManager : public Component {
public:
    /// The one created last.
    static inline Ref<SoundManager> instance;

    Ref<SoundSource> SpeechSoundSource;
    Ref<SoundSource> BackgroundSoundSource;
    Ref<SoundSource> EffectSoundSource;
    Ref<SoundSource> GameplaySoundSource;
    Ref<SoundSource> ParralaxEffect;

    std::vector<AudioClipPtr> listSpeechSnd;
    std::vector<AudioClipPtr> listBackgroundSnd;
    std::vector<AudioClipPtr> listEffectSnd;
    std::vector<AudioClipPtr> listSuggestionSnd;
    std::vector<AudioClipPtr> listParralaxEffect;

    /// The switch of all five channels. Switching it on restarts only the background.
    void SetIsEnableMusic(bool value);
    /// The background's own switch.
    void SetIsEnableBGM(bool value);

    void PlaySpeechSound(std::string_view name);
    void playSpeechSound(int index);
    void PlayBackgroundSound(std::string_view name);
    void playParralaxEffect(std::string_view name);
    void playSuggestion(int index);
    void PauseBackgroundSound(bool isPause);

    /// Each falls back on the other's list and channel.
    void PlayEffectSound(std::string_view name);
    void PlayGameplaySound(std::string_view name);

    AudioClipPtr GetSpeechAudioClipFromName(std::string_view name) const;
    AudioClipPtr GetBackgroundAudioClipFromName(std::string_view name) const;
    AudioClipPtr GetEffectAudioClipFromName(std::string_view name) const;
    AudioClipPtr GetGameplayAudioClipFromName(std::string_view name) const;
    AudioClipPtr getParralaxAudioClipFromName(std::string_view name) const;
    AudioClipPtr GetSpeechAudioClipByID(int nameID) const;
    /// Logs an error for a position outside the list.
    AudioClipPtr GetGameplayAudioClipByID(int id) const;

private:
    void OnCreate() override { instance = this; }

    /// Whether the clip was started.
    bool PlayOn(const Ref<SoundSource>& channel, const AudioClipPtr& clip) const;

    bool enableBgMusic = true;
    bool enableMusic = true;
};
