#pragma once

#include <string_view>

#include "framework/ui/audio/base_audio_manager.h"

namespace Zentha::Components {

/// Plays the clips of the `AudioCollection` by name or index. One that matches no clip plays
/// nothing, and no effect starts while effects are switched off.
class CollectionAudioManager : public BaseAudioManager {
public:
    using BaseAudioManager::PlayMusic;
    using BaseAudioManager::PlaySFX;
    using BaseAudioManager::StopSFX;

    void PlaySFX(std::string_view fileName, int limitNumber, bool loop = false,
                 float pitchRandomMultiplier = 1);
    void PlaySFX(int index, int limitNumber, bool loop = false, float pitchRandomMultiplier = 1);
    void StopSFX(int index);

    void PlayMusic(std::string_view fileName, bool loop = false, float fadeDuration = 0);
    void PlayMusicById(int id, bool loop = false, float fadeDuration = 0, float volume = 1);
};

}  // namespace Zentha::Components
