#pragma once

#include <string_view>
#include <vector>

#include "engine/audio/sound_source.h"
#include "engine/scene/component.h"

/// Five channels, each with its own list of clips. A new sound on a channel cuts the previous one;
/// a name or position that matches nothing plays nothing, and so does a channel that is not set.
class SoundManager : public Component {
public:
    /// The one created last.
    static inline Ref<SoundManager> instance;

    Ref<SoundSource> SpeechSoundSource;
    Ref<SoundSource> BackgroundSoundSource;
    Ref<SoundSource> EffectSoundSource;
    Ref<SoundSource> GameplaySoundSource;
    Ref<SoundSource> ParralaxEffect;

    std::vector<SoundClipPtr> listSpeechSnd;
    std::vector<SoundClipPtr> listBackgroundSnd;
    std::vector<SoundClipPtr> listEffectSnd;
    std::vector<SoundClipPtr> listSuggestionSnd;
    std::vector<SoundClipPtr> listParralaxEffect;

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

    SoundClipPtr GetSpeechAudioClipFromName(std::string_view name) const;
    SoundClipPtr GetBackgroundAudioClipFromName(std::string_view name) const;
    SoundClipPtr GetEffectAudioClipFromName(std::string_view name) const;
    SoundClipPtr GetGameplayAudioClipFromName(std::string_view name) const;
    SoundClipPtr getParralaxAudioClipFromName(std::string_view name) const;
    SoundClipPtr GetSpeechAudioClipByID(int nameID) const;
    /// Logs an error for a position outside the list.
    SoundClipPtr GetGameplayAudioClipByID(int id) const;

private:
    void OnCreate() override { instance = this; }

    /// False when music is off or there is no clip. A channel that is not set plays nothing but
    /// still counts, so that no other channel is tried in its place.
    bool PlayOn(const Ref<SoundSource>& channel, const SoundClipPtr& clip) const;

    bool enableBgMusic = true;
    bool enableMusic = true;
};
