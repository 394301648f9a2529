#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "framework/ui/audio/hybird_audio_collection.h"
#include "framework/ui/audio/random_sfx.h"
#include "framework/ui/audio/scene_audio_manager.h"

namespace Zentha::Components {

/// Plays the records of the `HybirdAudioCollection`, each effect within its record's own limit.
/// What matches no record plays nothing, and no effect starts while effects are switched off.
class HybirdAudioManager : public FirstInScene<HybirdAudioManager, BaseAudioManager> {
public:
    using BaseAudioManager::PlayMusic;
    using BaseAudioManager::PlaySFX;

    void PlaySFX(std::string_view fileName, bool loop = false, float pitchRandomMultiplier = 1);
    void PlaySFXById(int id, bool loop = false, float pitchRandomMultiplier = 1);
    void PlaySFXByIndex(int index, bool loop = false, float pitchRandomMultiplier = 1);
    void StopSFXById(int id);
    void StopSFXByIndex(int index);

    void PlayMusic(std::string_view fileName, bool loop = false, float fadeDuration = 0);
    void PlayMusicById(int id, bool loop = false, float fadeDuration = 0, float volume = 1);
    void PlayMusicByIndex(int index, bool loop = false, float fadeDuration = 0, float volume = 1);

private:
    using Record = HybirdAudioCollection::Clip;

    void PlayEffectOf(const Record* record, bool loop, float pitchRandomMultiplier);
    void PlayMusicOf(const Record* record, bool loop, float fadeDuration, float volume);
};

/// A random effect of the `HybirdAudioCollection`. An unknown name is logged once.
class HybirdAudioSFX : public RandomSFX {
public:
    std::vector<std::string> mIdStrings;

private:
    void OnStart() override { Init(); }

    std::vector<int> FindIndexes() const override;
    void Play(int index) const override;
    void Stop(int index) const override;
};

}  // namespace Zentha::Components
